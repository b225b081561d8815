#include "framework/core/config/AdsMediation.h"

#include "engine/scene/Runtime.h"
#include "framework/core/storage/RemoteSettingsManager.h"

namespace MirvaneSDKSlim {
namespace {

FirebaseRemoteConfig& store()
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig;
}

}  // namespace

bool AdsMediation::UseDummyAdsOnDevice() const
{
    return m_UseDummyAdsOnDevice && engine::Runtime::IsDevelopment();
}

void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value)
{
    m_UseDummyAdsOnDevice = i_Value;
    OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent(i_Value);
}

const std::string& AdsMediation::GetPlacement_RV(eRewardVideoPlacements i_PlacementId)
{
    return m_PlacementIDPair.try_emplace(i_PlacementId, engine::EnumName(i_PlacementId)).first->second;
}

bool AdsMediation::IsAdsEnabled() const
{
    return store().IsAdsEnabled.Value();
}

void AdsMediation::SetIsAdsEnabled(bool i_Value)
{
    store().IsAdsEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsBannerEnabled() const
{
    return store().IsBannerEnabled.Value();
}

void AdsMediation::SetIsBannerEnabled(bool i_Value)
{
    store().IsBannerEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsInterstitialEnabled() const
{
    return store().IsInterstitialEnabled.Value();
}

void AdsMediation::SetIsInterstitialEnabled(bool i_Value)
{
    store().IsInterstitialEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsRewardVideosEnabled() const
{
    return store().IsRewardVideosEnabled.Value();
}

void AdsMediation::SetIsRewardVideosEnabled(bool i_Value)
{
    store().IsRewardVideosEnabled.SetToDefaultValue(i_Value, true);
}

int AdsMediation::InterstitialMinLevel() const
{
    return store().InterstitialMinLevel.Value();
}

void AdsMediation::SetInterstitialMinLevel(int i_Value)
{
    store().InterstitialMinLevel.SetToDefaultValue(i_Value, true);
}

int AdsMediation::RewardVideoCoolDown() const
{
    return store().RewardVideoCoolDown.Value();
}

void AdsMediation::SetRewardVideoCoolDown(int i_Value)
{
    store().RewardVideoCoolDown.SetToDefaultValue(i_Value, true);
}

int AdsMediation::InterstitialCoolDown() const
{
    return store().InterstitialCoolDown.Value();
}

void AdsMediation::SetInterstitialCoolDown(int i_Value)
{
    store().InterstitialCoolDown.SetToDefaultValue(i_Value, true);
}

}  // namespace MirvaneSDKSlim
