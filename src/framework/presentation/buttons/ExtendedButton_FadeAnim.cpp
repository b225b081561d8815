/*
 * Delays a button's first appearance with two timers started together: one makes it interactable,
 * the other fades its canvas group in. Both must be stopped on reset, or they would act on a
 * button that has already been given up.
 */
#include "framework/presentation/buttons/ExtendedButton_FadeAnim.h"

#include "engine/ui/UiTweens.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ExtendedButton_FadeAnim::Setup(const TweenData& i_TweenData, Action<> i_OnClick, PointerCallback i_OnDownEvent,
                                    PointerCallback i_OnUpEvent, PointerCallback i_OnBeginDragEvent,
                                    PointerCallback i_OnDragEvent, PointerCallback i_OnEndDragEvent,
                                    InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (m_IsSetup)
        return;
    MarkSetup();
    SetEvents(i_OnClick, i_OnDownEvent, i_OnUpEvent, i_OnBeginDragEvent, i_OnDragEvent, i_OnEndDragEvent,
              i_OnInteractivityChanged);
    // Calls the base directly, so the waiting button is neither greyed nor reported to the
    // interactivity listener.
    Button::SetInteractable(false);
    SetGraphicsVisibility(false);
    m_FadeDelay.Kill();
    // Fires when the fade begins, not when it ends: with Delay 0.5 and Duration 0.3, presses count
    // from about 0.5 on, while the fade still has 0.3 to go.
    m_FadeDelay = tween::DelayedCall(this, i_TweenData.Delay, &ExtendedButton_FadeAnim::OnFadeAnimDelayCallback);
    FadeButton(true, i_TweenData);
}

void ExtendedButton_FadeAnim::ResetState()
{
    // Otherwise the pending call would make the button interactable again after the reset.
    m_FadeDelay.Kill();
    m_FadeAnim.Complete();
    ExtendedButton::ResetState();
}

void ExtendedButton_FadeAnim::FadeButton(bool i_Enable, const TweenData& i_TweenData, Action<> i_OnComplete)
{
    // Two fades must not drive the same alpha. Interactivity is left to the caller.
    m_FadeAnim.Kill();
    m_FadeAnim = tween::Fade(Group(), i_Enable ? 1 : 0, i_TweenData.Duration)
                     .Ease(i_TweenData.Ease)
                     .Delay(i_TweenData.Delay)
                     .OnComplete(std::move(i_OnComplete));
}

}  // namespace MirvaneSDKSlim
