/*
 * Drives a pad from two triggers: one switches between the simplified and the detailed panel, the
 * other fills the ring and enlarges the area. A full ring calls onPreActivateComplete at once and
 * onActivateComplete after the enter delay. Subclasses change the figures through padData and add
 * behaviour by overriding the handlers.
 */
#include "game/hall/pads/ActivatePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/hall/HallServices.h"
#include "game/hall/pads/TriggerListener.h"

using namespace engine;
using hall::Lasting;

namespace {

constexpr float c_WAIT_AFTER_ENABLE = 0.3f;
constexpr float c_FADE_AT_ENABLE = 0.1f;
constexpr float c_DETAILS_DELAY = 0.1f;
constexpr float c_DRAIN_SECONDS = 0.15f;

const ArcadeMachineData& animation()
{
    return hall::Tuning().ArcadeMachine;
}

}  // namespace

// The seven getters below all read through this, so one override, as in FoodProviderPanel, swaps
// the whole set. Each can still be overridden alone.
const PadData& ActivatePanel::padData() const
{
    return hall::Tuning().ArcadeMachine;
}

float ActivatePanel::m_FillDuration() const
{
    return padData().FillDuration;
}

float ActivatePanel::m_EnterDelay() const
{
    return padData().EnterDelay;
}

float ActivatePanel::m_FillDelay() const
{
    return padData().FillDelay;
}

Vec2 ActivatePanel::m_DetailedPanelSize() const
{
    return padData().DetailedPanelSize;
}

float ActivatePanel::m_DetailedPanelScale() const
{
    return padData().DetailedPanelScale;
}

Vec2 ActivatePanel::m_SimplifiedPanelSize() const
{
    return padData().SimplifiedPanelSize;
}

float ActivatePanel::m_SimplifiedPanelScale() const
{
    return padData().SimplifiedPanelScale;
}

void ActivatePanel::CreateHook()
{
    // Must be stored before onDeactivate, which scales the area to a multiple of it.
    m_InitialMachinePanelScale = m_Area->LocalScale();
    onDeactivate();
}

void ActivatePanel::EnableHook()
{
    // These handlers are virtual, so a subclass's override runs through the same subscription and
    // needs none of its own.
    m_ShowDetailedTriggerListener->OnTriggerEntered.Add(this, &ActivatePanel::onShowDetailed);
    m_ShowDetailedTriggerListener->OnTriggerExited.Add(this, &ActivatePanel::onHideDetailed);
    m_ActivateTriggerListener->OnTriggerEntered.Add(this, &ActivatePanel::onActivate);
    m_ActivateTriggerListener->OnTriggerExited.Add(this, &ActivatePanel::onDeactivate);

    // Size and scale are set without a tween, so the pad appears already in its simplified form.
    m_Panel->SetSizeDelta(m_SimplifiedPanelSize());
    m_Panel->Owner()->SetLocalScale(Vec3(m_SimplifiedPanelScale()));
    fadeDetails(0, c_FADE_AT_ENABLE, animation().HideEase);

    // A step onto the pad during this wait is dropped, not postponed: onActivate runs on entry, so
    // the player has to step off and on again.
    m_IsActive = false;
    Lasting(tween::DelayedCall(this, c_WAIT_AFTER_ENABLE, [this] { m_IsActive = true; }));
}

void ActivatePanel::DisableHook()
{
    m_ShowDetailedTriggerListener->OnTriggerEntered.Remove(this, &ActivatePanel::onShowDetailed);
    m_ShowDetailedTriggerListener->OnTriggerExited.Remove(this, &ActivatePanel::onHideDetailed);
    m_ActivateTriggerListener->OnTriggerEntered.Remove(this, &ActivatePanel::onActivate);
    m_ActivateTriggerListener->OnTriggerExited.Remove(this, &ActivatePanel::onDeactivate);

    // A ring that filled on in the hidden hall would play the way into a machine over the running stage.
    m_FillTween.Kill();
    // With its tween killed, nothing drains the ring any more, so it is emptied here for the next
    // enable.
    m_FillImage->SetFillAmount(0);
}

void ActivatePanel::onShowDetailed()
{
    resizePanel(m_DetailedPanelSize(), m_DetailedPanelScale(), animation().ShowDuration, animation().ShowEase);
    // Starting from 0 hides the details through the delay, even if an earlier fade had left them
    // half visible.
    fadeDetails(1, animation().ShowDuration, animation().ShowEase).From(0.f).Delay(c_DETAILS_DELAY);
    m_FillImage->SetFillAmount(0);
}

void ActivatePanel::onHideDetailed()
{
    resizePanel(m_SimplifiedPanelSize(), m_SimplifiedPanelScale(), animation().HideDuration, animation().HideEase);
    // Half the time, so the details are gone before the panel has shrunk: with a hide of 0.4
    // seconds they vanish after 0.2.
    fadeDetails(0, animation().HideDuration / 2, animation().HideEase);
}

void ActivatePanel::onActivate()
{
    if (!m_IsActive)
        return;
    OnActivateStart();
    const ArcadeMachineData& data = animation();
    // Leaving early makes onDeactivate replace this tween, and onFilled goes with it. With a delay
    // of 0.2, a fill of 1 and an enter delay of 0.5 seconds, onFilled comes after 1.2 and
    // onActivateComplete after 1.7.
    fillTo(1, m_FillDuration(), data.FillEase).Delay(m_FillDelay()).OnComplete({this, &ActivatePanel::onFilled});
    scaleArea(data.MachinePanelScale, data.MachinePanelShowDuration, data.MachinePanelShowEase);
}

void ActivatePanel::onFilled()
{
    onPreActivateComplete();
    // No member keeps this call, so onDeactivate, which stops just the fill and scale tweens, does
    // not cancel it.
    Lasting(tween::DelayedCall(this, m_EnterDelay(), &ActivatePanel::onActivateComplete));
}

void ActivatePanel::onDeactivate()
{
    fillTo(0, c_DRAIN_SECONDS, eEase::InSine);
    scaleArea(c_ONE, animation().MachinePanelHideDuration, animation().MachinePanelHideEase);
    OnDeactivate();
}

void ActivatePanel::resizePanel(Vec2 i_Size, float i_Scale, float i_Seconds, eEase i_Ease)
{
    tween::KillTarget(m_Panel->Owner());
    Lasting(tween::SizeDelta(m_Panel, i_Size, i_Seconds)).Ease(i_Ease);
    Lasting(tween::Scale(m_Panel->Owner(), i_Scale, i_Seconds)).Ease(i_Ease);
}

Tween ActivatePanel::fadeDetails(float i_Alpha, float i_Seconds, eEase i_Ease)
{
    tween::KillTarget(m_CanvasGroup);
    return Lasting(tween::Fade(m_CanvasGroup, i_Alpha, i_Seconds)).Ease(i_Ease);
}

Tween ActivatePanel::fillTo(float i_Amount, float i_Seconds, eEase i_Ease)
{
    m_FillTween.Kill();
    // Kept so that the next fill or the disable hook can stop it, and returned so that onActivate
    // can add its delay and callback.
    return m_FillTween = Lasting(tween::FillAmount(m_FillImage, i_Amount, i_Seconds)).Ease(i_Ease);
}

void ActivatePanel::scaleArea(const Vec3& i_Factor, float i_Seconds, eEase i_Ease)
{
    m_ScaleTween.Kill();
    // The goal comes from the stored scale, not the current one, so repeated visits do not add up.
    // From 2, a factor of 1.5 leads to 3 each time, and a factor of 1 back to 2.
    m_ScaleTween = Lasting(tween::Scale(m_Area, m_InitialMachinePanelScale * i_Factor, i_Seconds)).Ease(i_Ease);
}
