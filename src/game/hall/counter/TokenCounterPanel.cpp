/*
 * Restarts the pad after each served customer: a punch of the scale, a drain, a pause, then a new
 * activation. Two tweens carry that chain, and m_IsActivated tells the end of the punch whether
 * the pad is still in use. onDeactivate kills both tweens, so a pending activation does not
 * outlast it.
 */
#include "game/hall/counter/TokenCounterPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/TokenCounter.h"

using namespace engine;

namespace {

constexpr float c_PUNCH = 0.2f;
constexpr float c_PUNCH_SECONDS = 0.3f;
constexpr float c_PAUSE_SECONDS = 0.3f;

}  // namespace

const PadData& TokenCounterPanel::padData() const
{
    return hall::Tuning().TokenCounter;
}

void TokenCounterPanel::EnableHook()
{
    ActivatePanel::EnableHook();
    TokenCounter::OnCustomerComplete.Add(this, &TokenCounterPanel::onCustomerComplete);
    m_IsActivated = false;
}

void TokenCounterPanel::DisableHook()
{
    ActivatePanel::DisableHook();
    TokenCounter::OnCustomerComplete.Remove(this, &TokenCounterPanel::onCustomerComplete);
}

void TokenCounterPanel::onActivate()
{
    m_IsActivated = true;
    ActivatePanel::onActivate();
}

void TokenCounterPanel::onDeactivate()
{
    cancelReactivation();
    m_IsActivated = false;
    ActivatePanel::onDeactivate();
}

void TokenCounterPanel::onCustomerComplete()
{
    cancelReactivation();
    m_ReactivateTween = hall::Lasting(tween::PunchScale(Owner(), c_PUNCH, c_PUNCH_SECONDS, 0, 0))
                            .OnComplete({this, &TokenCounterPanel::reactivate});
}

void TokenCounterPanel::reactivate()
{
    if (!m_IsActivated)
        return;
    // Must come before the new delay is stored, because onDeactivate kills m_ReactivateTween2.
    // With a punch and a pause of 0.3 s each, activation starts again about 0.6 s after the
    // customer was served.
    onDeactivate();
    m_ReactivateTween2 = hall::Lasting(tween::DelayedCall(this, c_PAUSE_SECONDS, &TokenCounterPanel::onActivate));
}

void TokenCounterPanel::cancelReactivation()
{
    m_ReactivateTween.Kill();
    m_ReactivateTween2.Kill();
    // A punch that is cut short would leave the pad a little larger each time.
    Owner()->SetLocalScale(c_ONE);
}
