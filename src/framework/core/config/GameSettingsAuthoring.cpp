// What the sections of GameSettings do for the authoring tools. The game calls none of it.

#include "engine/base/Format.h"
#include "framework/core/Managers.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/presentation/layout/SafeArea.h"
#include "game/hall/config/GameConfig.h"
#include "services/analytics/AnalyticsManager.h"
#include "tools/helpers/authoring/Constants.h"
#include "tools/helpers/authoring/ManifestUtils.h"

namespace MirvaneSDKSlim {
namespace {

// The names of the manifest's meta-data entries.
constexpr const char* k_SdkKeyEntry = "mediation.sdk.key";
constexpr const char* k_AppIdEntry = "ads.APPLICATION_ID";

std::string testFor(const char* i_Entry)
{
    return engine::Format("@android:name='{0}'", i_Entry);
}

void fetchUnlessEmpty(const char* i_Entry, std::string& io_Value)
{
    if (std::string value = Utils::FetchAndroidManifestData(testFor(i_Entry)); !value.empty())
        io_Value = std::move(value);
}

void ensureAppIdEntry()
{
    Utils::AddManifestNode(k_AppIdEntry, std::string(Constants::k_None));
}

}  // namespace

std::string GeneralEditor::AdsStatus()
{
    const AdsMediation& ads = GameConfig::Instance()->AdsMediation;
    m_IsAdsEnabled = ads.IsAdsEnabled();
    return engine::Format("Ads: {0} | Banner: {1} | Interstitial: {2} | RewardVideo: {3} | DummyAds: {4}",
                          m_IsAdsEnabled, ads.IsBannerEnabled(), ads.IsInterstitialEnabled(),
                          ads.IsRewardVideosEnabled(), ads.UseDummyAdsOnDevice());
}

std::string GeneralEditor::CurrentSimulateDevice() const
{
    return SafeArea::CurrentSimulateDevice();
}

void GeneralEditor::UpdatePackageInManifest() const
{
    Utils::UpdateAndroidManifestPackageName(GetBundleIdentifierAndroid());
    GameSettings::Instance()->AdsMediation.SetMAXSDKKeyOnManifest();
    GameSettings::Instance()->AdsMediation.SetAdMobAppIdOnManifest();
}

void AdsMediationEditor::FetchMAXSDKKeyFromManifest()
{
    fetchUnlessEmpty(k_SdkKeyEntry, MAXSDKKey);
}

void AdsMediationEditor::SetMAXSDKKeyOnManifest() const
{
    Utils::SaveAndroidManifestData(MAXSDKKey, testFor(k_SdkKeyEntry));
}

void AdsMediationEditor::FetchAdMobAppIdOnManifest()
{
    ensureAppIdEntry();
    fetchUnlessEmpty(k_AppIdEntry, AdMobAppIdAndroid);
}

void AdsMediationEditor::SetAdMobAppIdOnManifest() const
{
    ensureAppIdEntry();
    Utils::SaveAndroidManifestData(AdMobAppIdAndroid, testFor(k_AppIdEntry));
}

void AdsMediationEditor::RemoveMAXNetworkSecurityConfig() const
{
    Utils::RemoveManifestAttributeNew("android:networkSecurityConfig");
}

RemoteSettingsManager* RemoteSettingsEditor::RemoteSettingsManager() const
{
    return Managers::Instance()->RemoteSettings;
}

void RemoteSettingsEditor::SetRemoteSettingsManager(sdk::RemoteSettingsManager* i_Manager)
{
    Managers::Instance()->RemoteSettings = i_Manager;
}

AnalyticsManager* AnalyticsEditor::AnalyticsManager() const
{
    return Managers::Instance()->Analytics;
}

void AnalyticsEditor::SetAnalyticsManager(sdk::AnalyticsManager* i_Manager)
{
    Managers::Instance()->Analytics = i_Manager;
}

}  // namespace MirvaneSDKSlim
