/*
 * Gives the shared button logic its income side: boost() gathers tuning, stored flag and events
 * anew at each call, and countFinishedBoost raises the stored count from which the next value and
 * duration are worked out.
 */
#include "game/hall/boosts/IncomeBoostButton.h"

#include "engine/base/Numbers.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

BoostButton::Boost IncomeBoostButton::boost() const
{
    const BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    return {.Type = Screen_BoostConfirmation::eBoostType::Income,
            .TitleFormat = "x{0} income!",
            .Value = tuning.IncomeBoostValue(),
            .Duration = tuning.IncomeBoostDuration(),
            .WasTried = sdk::StorageManager::Instance()->IsIncomeBoostShown,
            .IsActive = *s_IsActive,
            .OnActivate = OnActivate,
            .OnDeactivate = OnDeactivate};
}

void IncomeBoostButton::countFinishedBoost()
{
    BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    // At the largest int the count stays put; wrapped to a negative, it would be read back as 0.
    tuning.SetIncomeBoostWatchedAmount(engine::SaturatingAdd(tuning.IncomeBoostWatchedAmount(), 1));
}
