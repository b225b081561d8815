#include "framework/core/config/GameSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Serialize.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/utils/Utils.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

namespace MirvaneSDKSlim {

BOOST_DESCRIBE_STRUCT(GeneralEditor, (),
                      (GooglePlayId, AppStoreId, SetSpecificCulture, CultureName, SeparateBundles, BundleIdentifier,
                       BundleIdentifierAndroid, GameName, WebSite, BuildVersion, BuildNumber, IsInit, Icon, SplashImage,
                       UpdateSplash, IsBuildIOS, IsBuildAndroid, m_RenderingPipeline, EnforceQualitySettings))
BOOST_DESCRIBE_STRUCT(AdsMediationEditor, (),
                      (MediationNetworks, IronSourceAppleID, IronSourceAndroidID, MAXSDKKey, AdMobAppIdAndroid,
                       AdMobAppIdIos, MAXBannerAdUnitIdIOS, MAXInterstitialAdUnitIdIOS, MAXRewardVideoAdUnitIdIOS,
                       MAXBannerAdUnitIdAndroid, MAXInterstitialAdUnitIdAndroid, MAXRewardVideoAdUnitIdAndroid))
BOOST_DESCRIBE_ENUM(ePopupMode, LevelLoad, LevelComplete)
BOOST_DESCRIBE_STRUCT(RateUsEditor, (), (RateUsLevels, RateUsPopupMode))
BOOST_DESCRIBE_STRUCT(ShortcutKey, (), (Key, State))
BOOST_DESCRIBE_STRUCT(ShortcutsKeysCombination, (), (Keys, Action))
BOOST_DESCRIBE_STRUCT(ShortcutsGroup, (), (GroupName, Shortcuts))
BOOST_DESCRIBE_STRUCT(ShortcutsEditor, (), (EditMode, ShortcutsGroup))
BOOST_DESCRIBE_STRUCT(GameSettings, (), (General, AdsMediation, RateUs, Shortcuts))

void GeneralEditor::OpenAppStoreURL() const
{
    Utils::OpenUrlStore(GooglePlayId, AppStoreId);
}

void GeneralEditor::Check(const engine::Json& i_Json) const
{
    i_Json.Expect(!SetSpecificCulture || engine::Culture::Find(CultureName), "CultureName",
                  "must name a known culture, such as \"en-US\"");
}

int AdsMediationEditor::MaxContinueAmount() const
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount.Value();
}

bool RateUsEditor::IsRateUsEnabled() const
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsRateUsEnabled.Value();
}

void RateUsEditor::SetIsRateUsEnabled(bool i_Value)
{
    RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsRateUsEnabled.SetToDefaultValue(i_Value, true);
}

bool ShortcutsEditor::Enabled() const
{
    return ShortcutsManager::IsShortcutsEnable();
}

void ShortcutsEditor::SetEnabled(bool i_Value)
{
    ShortcutsManager::SetIsShortcutsEnable(i_Value);
}

void GameSettings::Load()
{
    engine::ReadJson(engine::Assets::LoadJson(k_Asset), *this);
}

}  // namespace MirvaneSDKSlim
