/*
 * Checks how settings travel between memory and files: service identifiers through the Android
 * manifest, tool settings from an optional JSON file, and tuning values from JSON text laid over
 * defaults. The file tests first point the assets folder at a temporary one, since the settings
 * look for their files there.
 */
#include "framework/core/config/AuthoringSettings.h"

#include "framework/core/config/GameSettings.h"
#include "framework/core/pool/NodusHashSet.h"
#include "framework/core/storage/GameDataRemoteSettingsBase.h"
#include "support/FrameworkTest.h"
#include "tools/helpers/authoring/ManifestUtils.h"

using namespace engine;

namespace {

struct Prices : sdk::GameDataRemoteSettings<Prices> {
    int Corn = 0;
    int Soda = 0;

    // These are the values that stand wherever the text gives nothing usable.
    void LoadFromGameConfiguration() override { Corn = Soda = 5; }
};
// Boost.Describe makes the fields known by name; the expected texts below list them in this order.
BOOST_DESCRIBE_STRUCT(Prices, (), (Corn, Soda))

using AuthoringSettingsTest = FrameworkTest;

}  // namespace

TEST_F(AuthoringSettingsTest, ServiceKeysGoToTheManifestAndBack)
{
    sdk::GameSettings& settings = *sdk::GameSettings::Instance();
    Assets::SetFolder(m_Folder.Path());
    WriteFile(m_Folder.Path() + "/Plugins/Android/AndroidManifest.xml",
              "<manifest><application><meta-data android:name='mediation.sdk.key' android:value=''/>"
              "</application></manifest>");
    settings.AdsMediation.FetchMAXSDKKeyFromManifest();
    settings.AdsMediation.AdMobAppIdAndroid = "app-1";
    settings.General.UpdatePackageInManifest();

    // A fresh object reads the manifest, so the app identifier cannot simply be left over from the
    // settings that wrote it.
    sdk::AdsMediationEditor fetched;
    fetched.FetchMAXSDKKeyFromManifest();
    fetched.FetchAdMobAppIdOnManifest();
    EXPECT_EQ(fetched.MAXSDKKey, "placeholder-key");
    EXPECT_EQ(fetched.AdMobAppIdAndroid, "app-1");
    EXPECT_EQ(sdk::Utils::GetAndroidManifestPackageName(), "velvet.comet");
}

TEST_F(AuthoringSettingsTest, TheToolsSettingsAreOptionalAndFindTheirProject)
{
    Assets::SetFolder(m_Folder.Path() + "/assets");
    WriteFile(Assets::Folder() + "/config/GameSettingsData.json", R"({"SyncData": {"SDKPath": "/framework"}})");
    sdk::GameSettingsData::Instance()->OnFocus();
    EXPECT_EQ(sdk::GameSettingsData::Instance()->SyncData.SDKPath, "/framework");
    // The file names no destination; it is the folder that holds the assets, with a closing slash.
    EXPECT_EQ(sdk::GameSettingsData::Instance()->SyncData.DestPath, m_Folder.Path() + "/");
    // No file was written for this one, so its built-in value shows.
    EXPECT_EQ(sdk::PluginsVersion::Instance()->Version, "0.1");
}

TEST_F(AuthoringSettingsTest, JsonOverwritesTheTuningAsFarAsItIsSound)
{
    // Fields are judged one by one: a word where a number belongs leaves Soda at 5 while Corn
    // still becomes 6. Unknown names are ignored, and missing or unreadable text changes nothing.
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {std::nullopt, R"({"Corn":5,"Soda":5})"},
        {R"({"Soda": 7, "Tea": 1})", R"({"Corn":5,"Soda":7})"},
        {R"({"Corn": 6, "Soda": "free"})", R"({"Corn":6,"Soda":5})"},
        {"{", R"({"Corn":5,"Soda":5})"}};
    for (const auto& [text, result] : cases) {
        // Made anew for each case, so no value carries over from the one before.
        Prices prices;
        prices.Init(text);
        EXPECT_EQ(prices.SettingsJsonParsedNonPretty(), result);
    }
}
