#pragma once

#include "engine/base/Curve.h"
#include "framework/presentation/collectables/FlightData.h"

namespace MirvaneSDKSlim::inline Animation {

/// Override stands for the sender's own settings.
BOOST_DEFINE_ENUM_CLASS(eCoinSenderType, Default, LevelComplete_Claim, LevelComplete_NoThanks, Override)
BOOST_DEFINE_ENUM_CLASS(eEarnObjectSpawnMode, Linear, Burst)

/// How a CoinSender's coins fly.
struct EarnObjectUIAnimData {
    struct AnimData {
        int CoinsNumber = 0;
        float DelayBetweenCoins = 0;           ///< Seconds.
        engine::Curve DelayBetweenCoinsCurve;  ///< Over the share of the coins that have left; multiplies the delay.
    };
    struct LinearAnimData : AnimData, LinearFlightData {};
    struct BurstAnimData : AnimData, BurstFlightData {};

    eEarnObjectSpawnMode SpawnMode = eEarnObjectSpawnMode::Linear;
    LinearAnimData LinearMode;
    BurstAnimData BurstMode;

    bool isLinearMode() const { return SpawnMode == eEarnObjectSpawnMode::Linear; }
    bool isBurstCircularMode() const { return SpawnMode == eEarnObjectSpawnMode::Burst; }
    const AnimData& RecordFor(eEarnObjectSpawnMode i_Mode) const
    {
        return i_Mode == eEarnObjectSpawnMode::Burst ? static_cast<const AnimData&>(BurstMode) : LinearMode;
    }
};

}  // namespace MirvaneSDKSlim::inline Animation
