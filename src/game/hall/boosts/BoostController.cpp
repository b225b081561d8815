/*
 * Holds both boost buttons back at each enable, then brings each one up through a tween of its
 * own. After a short wait scheduleButtons reads from storage which boosts have been tried, and
 * schedule turns that into a delay and a tutorial flag. A boost that is activated meanwhile kills,
 * through its static event, the tween that would still show its button.
 */
#include "game/hall/boosts/BoostController.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/boosts/IncomeBoostButton.h"
#include "game/hall/boosts/SpeedBoostButton.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace {

constexpr float c_SCHEDULE_DELAY = 0.5f;

}  // namespace

void BoostController::EnableHook()
{
    m_IncomeButton->Hide();
    m_SpeedButton->Hide();
    // DisableHook leaves these tweens alone, so one from an earlier enable could otherwise show
    // its button before scheduleButtons has run.
    m_ShowIncomeTween.Kill();
    m_ShowSpeedTween.Kill();
    hall::Lasting(tween::DelayedCall(this, c_SCHEDULE_DELAY, &BoostController::scheduleButtons));
    IncomeBoostButton::OnActivate.Add(this, &BoostController::onActivateIncome);
    SpeedBoostButton::OnActivate.Add(this, &BoostController::onActivateSpeed);
}

void BoostController::DisableHook()
{
    IncomeBoostButton::OnActivate.Remove(this, &BoostController::onActivateIncome);
    SpeedBoostButton::OnActivate.Remove(this, &BoostController::onActivateSpeed);
}

void BoostController::scheduleButtons()
{
    const BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    const auto* storage = sdk::StorageManager::Instance();
    const bool wasSpeedTried = storage->IsSpeedBoostShownNew();
    schedule(m_ShowIncomeTween, m_IncomeButton, storage->IsIncomeBoostShown(),
             wasSpeedTried ? tuning.SpeedBoostFirstAppearDelay : tuning.IncomeBoostFirstAppearDelay);
    schedule(m_ShowSpeedTween, m_SpeedButton, wasSpeedTried, tuning.SpeedBoostFirstAppearDelay);
}

void BoostController::schedule(Tween& io_Show, BoostButton* i_Button, bool i_WasTried, float i_FirstDelay)
{
    io_Show.Kill();
    // With a first delay of 20, an untried boost comes up 20.5 seconds after the enable, a tried
    // one after 0.5.
    io_Show = hall::Lasting(tween::DelayedCall(i_Button, i_WasTried ? 0 : i_FirstDelay, [=] {
        i_Button->SetTutorial(!i_WasTried);
        i_Button->Show();
    }));
}

void BoostController::showPopUpIncome()
{
    m_IncomeButton->OpenConfirmation(Screen_BoostConfirmation::eState::RV);
}

void BoostController::showPopUpSpeed()
{
    m_SpeedButton->OpenConfirmation(Screen_BoostConfirmation::eState::RV);
}
