#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Sdk.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace MirvaneSDKSlim {

class ExtendedButton;

/// A full-screen or pop-up panel. It needs a descendant "Canvas Group", which its fades drive, and may have an image
/// "Screen" as its background. A subclass that overrides one Open or Close says `using MenuScreenBase::Open;`.
class MenuScreenBase : public engine::Component {
public:
    bool m_HideBackground = false;  ///< The background still takes touches, unseen.
    bool DefaultAnimateOnOpen = false;
    bool DefaultAnimateOnClose = false;
    bool m_HideOnReset = true;

    /// A pop-up has a background, which covers what lies behind it.
    bool IsPopUp() const { return m_Background; }

    /// Finds the screen's parts. An override calls this first.
    virtual void SetRefs();
    /// Back to the resting state: hidden, unless `m_HideOnReset` is off.
    virtual void Reset();

    virtual void Open() { Open(DefaultAnimateOnOpen); }
    virtual void Open(bool i_Animate);
    virtual void Close() { Close(DefaultAnimateOnClose); }
    virtual void Close(bool i_Animate);
    virtual void OpenDebug() { Open(); }
    virtual void CloseDebug() { Close(); }

    void SetButtonsInteractivity(bool i_Value);
    void SetButtonsInteractivityOn() { SetButtonsInteractivity(true); }
    /// With the timer, the buttons come back after the tuning's `RV_ButtonBlockDuration`.
    void SetButtonsInteractivityOff(bool i_TurnOnWithTimer = false);
    /// Resets the extended buttons and blocks the plain ones.
    virtual void ResetButtonsState();
    virtual void ResetKeltoButtonsToOriginalInteractivity();

protected:
    void ValidateHook() override { SetRefs(); }
    void CreateHook() override;

    void OnScreenOpenStart();
    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    void OnScreenCloseStart();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();

    bool m_AnimateOnOpen = false;
    bool m_AnimateOnClose = false;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    std::vector<engine::Ref<engine::Button>> m_AllKeltoButtons;  ///< The plain buttons.
    std::vector<bool> m_AllKeltoButtonsOriginalInteractivity;
    std::vector<engine::Ref<ExtendedButton>> m_AllExtendedButtons;
    engine::Ref<engine::Image> m_Background;
    engine::Tween m_FadeTween;

private:
    void fadeTo(float i_Alpha, float i_Seconds, engine::Action<> i_OnEnd);
    void setPlainButtonsInteractable(bool i_Value);
};

}  // namespace MirvaneSDKSlim
