#pragma once

#include "engine/base/Event.h"
#include "framework/core/config/RewardVideoPlacements.h"

#include <map>

namespace MirvaneSDKSlim {

using RewardVideoPlacementID = std::map<eRewardVideoPlacements, std::string>;

/// The ads section of GameConfig.
struct AdsMediation {
    static inline engine::StaticEvent<bool> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

    bool m_UseDummyAdsOnDevice = false;
    RewardVideoPlacementID m_PlacementIDPair;

    /// Never true in a release build.
    bool UseDummyAdsOnDevice() const;
    void SetForceUseDummyAdsOnDevice(bool i_Value);
    void ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }

    /// The authored text of the placement, or else its name.
    const std::string& GetPlacement_RV(eRewardVideoPlacements i_PlacementId);

    // The entries of the local settings store. A setter stores the value and makes it this run's default.
    bool IsAdsEnabled() const;
    bool IsBannerEnabled() const;
    bool IsInterstitialEnabled() const;
    bool IsRewardVideosEnabled() const;
    int InterstitialMinLevel() const;
    int RewardVideoCoolDown() const;
    int InterstitialCoolDown() const;
    void SetIsAdsEnabled(bool i_Value);
    void SetIsBannerEnabled(bool i_Value);
    void SetIsInterstitialEnabled(bool i_Value);
    void SetIsRewardVideosEnabled(bool i_Value);
    void SetInterstitialMinLevel(int i_Value);
    void SetRewardVideoCoolDown(int i_Value);
    void SetInterstitialCoolDown(int i_Value);
};

}  // namespace MirvaneSDKSlim
