/*
 * Gives the shared button logic its speed side. Value and duration are copies made when boost() is
 * called, while the active flag is a reference, so a caller that writes to it changes what
 * IsActive() reports.
 */
#include "game/hall/boosts/SpeedBoostButton.h"

#include "engine/base/Numbers.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

BoostButton::Boost SpeedBoostButton::boost() const
{
    const BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    return {.Type = Screen_BoostConfirmation::eBoostType::Speed,
            .TitleFormat = "x{0} speed!",
            .Value = tuning.SpeedBoostValue(),
            .Duration = tuning.SpeedBoostDuration(),
            .WasTried = sdk::StorageManager::Instance()->IsSpeedBoostShownNew,
            .IsActive = *s_IsActive,
            .OnActivate = OnActivate,
            .OnDeactivate = OnDeactivate};
}

void SpeedBoostButton::countFinishedBoost()
{
    BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    // The next call of boost() already sees the raised count. The sum stops at the largest int,
    // since a negative count would be read as 0.
    tuning.SetSpeedBoostWatchedAmount(engine::SaturatingAdd(tuning.SpeedBoostWatchedAmount(), 1));
}
