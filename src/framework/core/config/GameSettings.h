#pragma once

#include "engine/base/Describe.h"
#include "framework/core/SingletonSettile.h"

#include <vector>

namespace engine {
class Json;
}

namespace MirvaneSDKSlim {

class AnalyticsManager;
class RemoteSettingsManager;

inline namespace Rendering {
BOOST_DEFINE_ENUM_CLASS(eRenderingPipeline, BuiltIn, URP)
}

struct GeneralEditor {
    std::string GooglePlayId;
    std::string AppStoreId;
    bool SetSpecificCulture = true;
    std::string CultureName = "en-US";

    // For the authoring tools.
    bool IsInit = false;
    bool m_IsAdsEnabled = false;  ///< As AdsStatus last saw it.
    std::string Icon;             ///< Sprites, by name.
    std::string SplashImage;
    bool UpdateSplash = true;
    bool SeparateBundles = false;
    std::string BundleIdentifier;
    std::string BundleIdentifierAndroid;
    std::string GameName;
    std::string WebSite;  ///< Scheme and host, without a closing slash. It serves the policy page.
    std::string BuildVersion;
    int BuildNumber = 0;
    bool IsBuildIOS = false;
    bool IsBuildAndroid = false;
    eRenderingPipeline m_RenderingPipeline = eRenderingPipeline::BuiltIn;
    bool EnforceQualitySettings = true;

    const std::string& GetBundleIdentifierAndroid() const
    {
        return SeparateBundles ? BundleIdentifierAndroid : BundleIdentifier;
    }
    eRenderingPipeline RenderingPipeline() const { return m_RenderingPipeline; }
    void SetRenderingPipeline(eRenderingPipeline i_Value) { m_RenderingPipeline = i_Value; }
    /// One line with all the ad switches.
    std::string AdsStatus();
    std::string CurrentSimulateDevice() const;
    void OpenAppStoreURL() const;
    /// Writes the bundle identifier and the ad keys into the Android manifest.
    void UpdatePackageInManifest() const;
    void Check(const engine::Json& i_Json) const;
};

BOOST_DEFINE_ENUM_CLASS(eMediationNetworks, None, ironSource, MAX, QUELLIN)

/// Keys and identifiers go to the ad network as they stand.
struct AdsMediationEditor {
    static constexpr const char* k_NotSet = "[Please Set]";

    eMediationNetworks MediationNetworks = eMediationNetworks::None;
    std::string IronSourceAppleID = "None";
    std::string IronSourceAndroidID = "None";
    std::string MAXSDKKey;
    std::string AdMobAppIdAndroid;
    std::string AdMobAppIdIos;
    std::string MAXBannerAdUnitIdIOS = k_NotSet;
    std::string MAXInterstitialAdUnitIdIOS = k_NotSet;
    std::string MAXRewardVideoAdUnitIdIOS = k_NotSet;
    std::string MAXBannerAdUnitIdAndroid = k_NotSet;
    std::string MAXInterstitialAdUnitIdAndroid = k_NotSet;
    std::string MAXRewardVideoAdUnitIdAndroid = k_NotSet;

    /// The window stands for an Android phone.
    const std::string& IronSourceAppId() const { return IronSourceAndroidID; }
    int MaxContinueAmount() const;
    bool m_IsAdMobAppIdAndroidEmpty() const { return AdMobAppIdAndroid.empty(); }
    bool m_IsAdMobAppIdIosEmpty() const { return AdMobAppIdIos.empty(); }

    // Radio buttons: a setter selects its network, whatever it is given.
    bool IsIronSourceEnabled() const { return MediationNetworks == eMediationNetworks::ironSource; }
    bool IsMAXEnabled() const { return MediationNetworks == eMediationNetworks::MAX; }
    bool IsQuellinEnabled() const { return MediationNetworks == eMediationNetworks::QUELLIN; }
    void SetIsIronSourceEnabled(bool) { MediationNetworks = eMediationNetworks::ironSource; }
    void SetIsMAXEnabled(bool) { MediationNetworks = eMediationNetworks::MAX; }
    void SetIsQuellinEnabled(bool) { MediationNetworks = eMediationNetworks::QUELLIN; }

    // To and from the Android manifest. An empty entry there replaces nothing here.
    void FetchMAXSDKKeyFromManifest();
    void SetMAXSDKKeyOnManifest() const;
    void FetchAdMobAppIdOnManifest();
    void SetAdMobAppIdOnManifest() const;
    void RemoveMAXNetworkSecurityConfig() const;
    void AddMAXNetworkSecurityConfig() const {}
    void Load() {}
};

// These two show references of the managers root.
struct RemoteSettingsEditor {
    sdk::RemoteSettingsManager* RemoteSettingsManager() const;
    void SetRemoteSettingsManager(sdk::RemoteSettingsManager* i_Manager);
};

struct AnalyticsEditor {
    sdk::AnalyticsManager* AnalyticsManager() const;
    void SetAnalyticsManager(sdk::AnalyticsManager* i_Manager);
};

struct ScreenshotsEditor {};
struct SyncEditor {};

enum class ePopupMode { LevelLoad = 1, LevelComplete = 2 };

struct RateUsEditor {
    std::vector<int> RateUsLevels{6, 15, 25};
    ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;

    /// The entry of the local settings store. The setter stores the value and makes it this run's default.
    bool IsRateUsEnabled() const;
    void SetIsRateUsEnabled(bool i_Value);
};

BOOST_DEFINE_ENUM_CLASS(eShortcutKeyState, OnDown, OnUp, Pressing, NotPressing)

struct ShortcutKey {
    std::string Key;  ///< The name of a keyboard key.
    eShortcutKeyState State = eShortcutKeyState::OnDown;
};

struct ShortcutsKeysCombination {
    std::vector<ShortcutKey> Keys;
    std::string Action = "Undefined";
};

struct ShortcutsGroup {
    std::string GroupName;
    std::vector<ShortcutsKeysCombination> Shortcuts;
};

struct ShortcutsEditor {
    bool EditMode = false;
    std::vector<MirvaneSDKSlim::ShortcutsGroup> ShortcutsGroup;

    /// The shortcut dispatcher's switch.
    bool Enabled() const;
    void SetEnabled(bool i_Value);
};

/// Service keys, store identifiers, the culture and the rate-us rules.
struct GameSettings : SingletonSettile<GameSettings> {
    static constexpr std::string_view k_Asset = "config/GameSettings.json";

    GeneralEditor General;
    ScreenshotsEditor Screenshots;
    AdsMediationEditor AdsMediation;
    RemoteSettingsEditor RemoteSettings;
    AnalyticsEditor Analytics;
    RateUsEditor RateUs;
    ShortcutsEditor Shortcuts;
    SyncEditor Sync;

    void OnFocus() {}
    /// Reads the asset over the defaults. Throws DataError.
    void Load();
};

}  // namespace MirvaneSDKSlim
