#pragma once

namespace MirvaneSDKSlim {

/// The immediate answer to a request for a rewarded video. Only after Success does an outcome follow.
enum class eRewardVideoCallResult {
    Success,
    AdsMediationNotInitialized,
    AdsMediationIsDisabledByRemoteSettings,
    RewardVideoIsDisabledByRemoteSettings,
    RewardVideoIsNotAvailable,
    OpenedRVConfirmationScreen
};

struct RewardVideoPlacementIDs {
    static constexpr const char* None = "None";
    static constexpr const char* LevelFailedRevive_ReviveRV = "LevelFailedRevive_ReviveRV";
    static constexpr const char* LevelCompleted_ClaimRV = "LevelCompleted_ClaimRV";
};

}  // namespace MirvaneSDKSlim
