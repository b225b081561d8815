#pragma once

#include "engine/tween/Tween.h"
#include "framework/presentation/TweenData.h"
#include "framework/presentation/buttons/ExtendedButton.h"

namespace MirvaneSDKSlim {

/// A button that starts invisible, fades in after a delay, and only then takes presses.
class ExtendedButton_FadeAnim : public ExtendedButton {
public:
    using ExtendedButton::Setup;
    /// Ignored while it is set up.
    void Setup(const TweenData& i_TweenData, engine::Action<> i_OnClick = {}, PointerCallback i_OnDownEvent = {},
               PointerCallback i_OnUpEvent = {}, PointerCallback i_OnBeginDragEvent = {},
               PointerCallback i_OnDragEvent = {}, PointerCallback i_OnEndDragEvent = {},
               InteractivityChangedCallback i_OnInteractivityChanged = {});
    /// Also ends a fade at its end value.
    void ResetState() override;

    virtual void FadeButton(bool i_Enable, const TweenData& i_TweenData, engine::Action<> i_OnComplete = {});

protected:
    /// When the delay has passed, in real time.
    virtual void OnFadeAnimDelayCallback() { SetInteractable(true); }

private:
    engine::Tween m_FadeDelay;
    engine::Tween m_FadeAnim;
};

}  // namespace MirvaneSDKSlim
