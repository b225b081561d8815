/*
 * Runs a meter with a target that taps raise and time lowers, and a shown value that eases after
 * it. When the shown value gets near 1, or the speed boost begins, enterFeverMode raises the
 * events and sets a delayed exit, which taps during the fever put off. FrameHook rests while the
 * fever lasts, so the meter stays full until exitFeverMode.
 */
#include "game/stages/fever/FeverController.h"

#include "engine/scene/Time.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/boosts/SpeedBoostButton.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/fever/FeverBar.h"

using namespace engine;

namespace {

/// The eased value never quite reaches 1.
constexpr float c_FULL = 0.97f;

const FeverParameters& tuning()
{
    return GameConfig::Instance()->GamePlay.Fever;
}

}  // namespace

void FeverController::EnableHook()
{
    SpeedBoostButton::OnActivate.Add(this, &FeverController::onSpeedBoostActivate);
    SpeedBoostButton::OnDeactivate.Add(this, &FeverController::onSpeedBoostDeactivate);
    sdk::InputManager::OnInputDown.Add(this, &FeverController::onInputDown);
    m_Value = m_TargetValue = 0;
    m_IsFeverMode = false;
}

void FeverController::DisableHook()
{
    SpeedBoostButton::OnActivate.Remove(this, &FeverController::onSpeedBoostActivate);
    SpeedBoostButton::OnDeactivate.Remove(this, &FeverController::onSpeedBoostDeactivate);
    sdk::InputManager::OnInputDown.Remove(this, &FeverController::onInputDown);
}

void FeverController::FrameHook()
{
    if (m_IsFeverMode)
        return;
    // Taps add without a limit, and this clamp cuts the surplus: a target of 1.15 less a drain of
    // 0.01 becomes 1.
    m_TargetValue = Clamp01(m_TargetValue - tuning().FeverDecreaseSpeed * Time::Delta());
    // Each frame closes a share of the gap: from 0.5 towards 1, a FeverLerp of 0.1 gives 0.55.
    showValue(m_Value + (m_TargetValue - m_Value) * Clamp01(tuning().FeverLerp));
    if (m_Value >= c_FULL)
        enterFeverMode();
}

void FeverController::onInputDown(Vec2 /*i_MousePosition*/)
{
    hall::PlayHaptic(platform::eHaptic::Selection);
    if (!m_IsFeverMode) {
        m_TargetValue += tuning().FeverIncreaseOnTap;
        return;
    }
    m_TargetValue = 1;
    postponeExit();
}

void FeverController::enterFeverMode()
{
    if (std::exchange(m_IsFeverMode, true))
        return;
    m_TargetValue = 1;
    showValue(1);
    OnFeverModeActivateGlobal();
    OnFeverModeEnter();
    hall::PlayHaptic(platform::eHaptic::MediumImpact);
    m_FeverBar->EnableFever(true);
    m_ActivateFeverVFX->Play();
    postponeExit();
}

// Without a fever there is nothing to end: the boost's button comes to rest whenever it is shown, and an end left
// from an earlier visit may still fire. Either would fill the meter without a tap.
void FeverController::exitFeverMode()
{
    if (!m_IsFeverMode || SpeedBoostButton::IsActive())
        return;
    showValue(1);
    m_FeverBar->EnableFever(false);
    m_IsFeverMode = false;
    // The shown value is still 1 and eases down from there. With a target of 0.5 and a FeverLerp
    // of 0.1 the next frame shows about 0.95, under c_FULL, so no new fever starts.
    m_TargetValue = tuning().ExitFeverDropPercentage;
    OnFeverModeExit();
}

void FeverController::postponeExit()
{
    // The old call goes first, or the fever would end at the time set by an earlier tap.
    m_ExitFeverTween.Kill();
    m_ExitFeverTween = tween::DelayedCall(this, tuning().FeverDuration, &FeverController::exitFeverMode)
                           .Id(sdk::VantaIDsBase::NoKillOnReset);
}

void FeverController::showValue(float i_Value)
{
    m_Value = i_Value;
    m_FeverBar->SetValue(i_Value);
}
