/*
 * Takes a snapshot of the switches and wipes their stored values when the build's flush text has
 * changed. The snapshot also serves as the list of keys to delete, so SetDefaults has to run
 * before the flush.
 */
#include "framework/core/storage/FirebaseRemoteConfig.h"

namespace MirvaneSDKSlim {

void FirebaseRemoteConfigBase::Awake()
{
    SetDefaults();
    flushDeviceConfigIfNeeded();
}

void FirebaseRemoteConfigBase::SetDefaults()
{
    const auto list = [this](const auto&... i_Entries) { ConfigDefaults = {{i_Entries.Key(), i_Entries.Value()}...}; };
    list(ConfigVersion, MaxContinueAmount, ABTestVersion, IsAdsEnabled, IsBannerEnabled, IsInterstitialEnabled,
         InterstitalSessionStartEnabled, InterstitialLevelCompleteCounter, InterstitialLevelFailedCounter,
         InterstitialMinLevel, IsRewardVideosEnabled, RewardVideoCoolDown, InterstitialCoolDown, IsTestSuiteEnabled,
         IsRateUsEnabled);
}

bool FirebaseRemoteConfigBase::IsInterstitialTimeBased() const
{
    return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0;
}

// Not the opposite of IsInterstitialTimeBased: with cool-downs of 30 and 0, both return true.
bool FirebaseRemoteConfigBase::IsInterstitialOrRewardVideoDisabled() const
{
    return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
}

void FirebaseRemoteConfigBase::flushDeviceConfigIfNeeded()
{
    const Stored<std::string> marker{"FlushDeviceConfig", "-1"};
    // Where no marker is stored it reads "-1", which differs from "1", so the wipe runs.
    if (marker() == FlushDeviceConfig)
        return;
    marker.Set(FlushDeviceConfig);
    for (const auto& entry : ConfigDefaults)
        engine::Prefs::Delete(entry.first);
    // The first snapshot held the stored values; this one reads the defaults.
    SetDefaults();
}

}  // namespace MirvaneSDKSlim
