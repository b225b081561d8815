/*
 * Checks what the game does and stores from launch until play begins, and what carries over to the
 * next launch. Most tests run the scenario driver, where "restart" begins a new launch on the same
 * stored data and "start" goes on past the loading. They read the stored keys before and after to
 * see when each is written. The last test needs no driver: it builds the application directly on a
 * damaged copy of the assets and expects it to refuse.
 */
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "framework/core/flow/LevelData.h"
#include "framework/core/startup/Loader.h"
#include "support/Scenario.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

using StartTest = Scenario;

TEST_F(StartTest, TheBarFillsBeforeTheGameStartsAndNothingIsStoredUntilThen)
{
    Do("wait 0.2");
    const Ref<Loader> loader = Scenes::Find<Loader>();
    EXPECT_TRUE(Stored("GameLaunchCount").IsNull());
    float progress = loader->Slider->Value();
    EXPECT_GT(progress, 0);
    // Steps frame by frame and keeps the latest value, because the slider goes away with the
    // loader. The reference turns false at that moment, and the ten seconds end the loop if it
    // does not.
    for (; loader && m_Driver.Seconds() < 10; m_Driver.Frame())
        progress = loader->Slider->Value();
    EXPECT_FALSE(loader);
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(Do("find SplashBackground")["active"].AsBool());
}

TEST_F(StartTest, LaunchesAreCountedAndTheInstallationKeepsItsIdentifier)
{
    Do("start");
    EXPECT_EQ(Stored("GameLaunchCount").AsInt(), 1);
    const std::string identifier = Stored("InstallationID").AsText();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Do("restart\n start");
    EXPECT_EQ(Stored("GameLaunchCount").AsInt(), 2);
    EXPECT_EQ(Stored("InstallationID").AsText(), identifier);
}

TEST_F(StartTest, ConsentIsAskedForUntilItIsAnsweredAndThenNeverAgain)
{
    // Left unanswered, the question must store nothing, so the second launch has to ask again.
    Do("wait 6\n restart\n wait 6");
    EXPECT_TRUE(Stored("cons").IsNull());
    Do("tap Decline Button");
    EXPECT_EQ(Stored("cons").AsInt(), 0);
    Do("restart\n wait 6");
    // A failing find means the window does not exist at all, not merely that it is hidden.
    EXPECT_TRUE(Fails("find Consent Window"));
}

TEST_F(StartTest, AStageLeftByQuittingIsReportedAtTheNextStartAndCountsAsAnAttempt)
{
    Do("start accept\n play enter 0\n wait 3\n restart");
    const Json left = Stored("OnGameClosedLevelData");
    ASSERT_TRUE(left.IsText());
    // The duration comes from the three seconds waited in the stage before the restart.
    EXPECT_EQ(sdk::LevelData::Parse(left.AsText()).value().LevelDuration(), 3);
    Do("start");
    EXPECT_EQ(Stored("OnGameClosedLevelData").AsText(), "");
    EXPECT_EQ(Stored("TotalAttempts").AsInt(), 1);
    EXPECT_THAT(ReadFile(DataFolder::Path() + "/analytics/AppMetrica.jsonl").value(),
                HasSubstr(R"("level_result":"game_closed")"));
}

TEST_F(StartTest, TheDriverNamesTheOpenScreens)
{
    EXPECT_EQ(Do("screens")["open"].Dump(), "[]");
    EXPECT_THAT(Do("start\n wait 1\n screens")["open"].Dump(), HasSubstr("AdTicketsInitialOfferScreen"));
}

TEST(BadAssetsTest, ABrokenSettingIsRefusedByFileKeyAndRuleBeforeTheSaveIsTouched)
{
    namespace fs = std::filesystem;
    // One settings file to replace, its new text, and words the error must contain besides the
    // file's name.
    const struct {
        std::string File, Text, Message;
    } cases[] = {
        {"GameConfig.json", R"({"Input": {"Joystick": {"Radius": "wide"}}})",
         "Input.Joystick.Radius: must be a number"},
        {"GameSettings.json", R"({"Genral": {}})", "Genral: is not a known key"},
        {"UserConsentSettings.json", R"({"Steps": ["GDPR"]})", "Can't find GDPR or CMP step"},
        {"Analytics.json", "{}", "AnalyticsEnabled"},
        {"StoreCatalogue.json", "{", ""},
    };
    for (const auto& [file, text, message] : cases) {
        // Fresh folders for each case, so the one replaced file is the only thing wrong and the
        // data folder starts out empty.
        const TempFolder assets, data;
        fs::copy(ProgramFolder() + "/assets/", assets.Path(), fs::copy_options::recursive);
        WriteFile(assets.Path() + "/config/" + file, text);

        app::Options options;
        options.AssetsFolder = assets.Path();
        options.DataFolder = data.Path();
        EXPECT_THAT([&] { app::Application game(options); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr(file), HasSubstr(message))));
        // The settings must be refused before anything is written, or a failed start could leave a
        // half-made save behind.
        EXPECT_TRUE(fs::is_empty(data.Path())) << file;
    }
}

}  // namespace
