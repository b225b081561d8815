/*
 * Checks the debug tools by building them into a scene, pressing their buttons or calling their
 * methods, and letting frames pass before looking at the result. Most tests wrap one such round in
 * a lambda that acts and returns what can be seen, so the expectations read as a sequence. That
 * sequence matters: each expectation starts from the state that the ones before it left in the
 * game's singletons and in the tool under test.
 */
#include "content/debug/DebugTools.h"
#include "content/debug/AdPanels.h"
#include "engine/scene/Services.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "game/hall/config/GameConfig.h"
#include "platform/ads/LocalAdMediation.h"
#include "services/monetisation/ads/AdsManagerBase.h"
#include "support/FrameworkTest.h"
#include "tools/debug/ads/AdsDebugButtons.h"
#include "tools/debug/ads/AdsScreensDummy.h"
#include "tools/debug/ads/MediationTester.h"
#include "tools/debug/device/TestingButtons.h"
#include "tools/debug/device/VideoAdPlayerChunks.h"
#include "tools/debug/shortcuts/GameLoopDebugButton.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

using namespace engine;
using sdk::ShortcutsActions;

namespace {

class DebugTools : public FrameworkTest {
protected:
    DebugTools() : FrameworkTest({.IsDevelopment = true}) {}

    static void SetSupply(platform::eAdSupply i_Supply)
    {
        // The cast is to a reference, so it throws std::bad_cast if another kind of mediation is
        // registered, instead of letting a test run on with the wrong supply.
        dynamic_cast<platform::LocalAdMediation&>(Services::Get<platform::AdMediation>()).SetSupply(i_Supply);
    }
};

TEST_F(DebugTools, ShortcutsActByTheirExactNameInDebugModeUntilTheDispatcherIsDisabled)
{
    auto* shortcuts = sdk::ShortcutsManager::Instance();
    std::string ran;
    // Each handler appends its own letter, so one string shows which handlers ran, how often and
    // in what order.
    const auto note = [&](char i_Mark) { return [&ran, i_Mark] { ran += i_Mark; }; };
    shortcuts->SetGameManagerShortcutsEvents(note('c'), note('v'), note('f'), note('p'), note('n'), note('l'),
                                             note('g'));
    shortcuts->OnEditorPauseToggle.Add(note('e'));
    const auto triggerAll = [&] {
        // Ten names go in and at most eight letters come out: the empty name and the lower-case
        // "reset game" match no shortcut. "Level Failed With Revive" stands before "Level Failed"
        // to show that a common beginning is not enough for a match.
        for (const char* name : {"Level Complete", "Level Failed With Revive", "Level Failed", "Previous Level", "",
                                 "Next Level", "Reset Level", "reset game", "Reset Game", "Editor Pause Toggle"})
            shortcuts->TriggerShortcut(name);
        // Handing over the letters also empties the string, so the next round does not see those
        // of this one.
        return std::exchange(ran, {});
    };

    EXPECT_EQ(triggerAll(), "");
    GameConfig::Instance()->Debug.m_DebugMode = true;
    EXPECT_EQ(triggerAll(), "cvfpnlge");
    shortcuts->SetEnabled(false);
    // Disabling drops the seven handlers given in one call, while the one added to
    // OnEditorPauseToggle still runs.
    EXPECT_EQ(triggerAll(), "e");
}

TEST_F(DebugTools, TheLevelStripShowsWhileIdleOrPlayingAndOnlyTheShortcutBringsItBack)
{
    using enum sdk::eGameState;
    auto& debug = GameConfig::Instance()->Debug;
    debug.m_DebugMode = debug.m_ShowGameLoopButtons = true;
    Start(content::BuildDebugTools);
    const auto* strip = Scenes::Find<sdk::GameLoopDebugButtonManager>();
    ASSERT_NE(strip, nullptr);
    // The strip gets one frame to react to the new state, and both of its buttons must be active
    // for it to count as shown.
    const auto shows = [&](sdk::eGameState i_State) {
        sdk::GameManager::Instance()->GameState = i_State;
        Frames(1);
        return strip->SwitchButtonsState->Owner()->IsActiveSelf() && strip->HideButton->Owner()->IsActiveSelf();
    };

    for (const sdk::eGameState state : {GamePreOver, GameOver, Finished, Paused, IsReloading})
        EXPECT_FALSE(shows(state)) << static_cast<int>(state);
    EXPECT_TRUE(shows(Playing));
    // Showing the strip does not unfold it: the parent of the buttons stays inactive until the
    // switch is clicked.
    EXPECT_FALSE(strip->ButtonsParent->IsActiveSelf());
    strip->SwitchButtonsState->OnClick();
    EXPECT_TRUE(shows(Idle));
    EXPECT_TRUE(strip->ButtonsParent->IsActiveSelf());

    // Once hidden, the strip ignores both the Idle state and a click on its switch. The shortcut
    // is what lifts this.
    strip->HideButton->OnClick();
    strip->SwitchButtonsState->OnClick();
    EXPECT_FALSE(shows(Idle));
    EXPECT_FALSE(strip->ButtonsParent->IsActiveSelf());
    sdk::ShortcutsManager::Instance()->TriggerShortcut(ShortcutsActions::ToggleGameLoopButtons);
    EXPECT_TRUE(shows(Idle));
}

TEST_F(DebugTools, TheUnusedShortcutsLeaveOutThoseWithKeys)
{
    auto& groups = sdk::GameSettings::Instance()->Shortcuts.ShortcutsGroup;
    groups = {{"Flow", {{.Action = "Level Complete"}, {.Action = "Undefined"}}}, {}};
    // The size is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(ShortcutsActions::NotUsedFields().size(), 14u);
    EXPECT_EQ(ShortcutsActions::NotUsedFields()[0].Name, "LevelFailedWithRevive");

    // The second group now lists the value of every field, yet one entry with the value Dummy is
    // still reported as unused.
    for (const auto& field : ShortcutsActions::AllFields())
        groups[1].Shortcuts.push_back({.Action = std::string(field.Value)});
    ASSERT_EQ(ShortcutsActions::NotUsedFields().size(), 1u);
    EXPECT_EQ(ShortcutsActions::NotUsedFields()[0].Value, "Dummy");
}

TEST_F(DebugTools, SixQuickTapsOpenTheAdsPanelOnceAndAPauseBeginsTheSeriesAgain)
{
    Start([](const content::GameScene& i_Scene) { content::BuildAdsTestPanel(i_Scene.Root->AddChild("Ads Test")); });
    auto* panel = m_Scene.Root->GetInChildren<sdk::AdsDebugButtons>();
    // A wait of 1 follows each tap, which is short enough to keep a series alive. The result tells
    // whether the panel is open after the last tap.
    const auto tapsOpen = [&](int i_Taps) {
        for (int tap = 0; tap < i_Taps; ++tap) {
            panel->TryOpenTestSuiteClicked();
            Wait(1);
        }
        return panel->Owner()->IsActiveSelf();
    };
    const auto logged = [&] {
        const std::string sent = ReadFile(m_Folder.Path() + "/analytics/GameAnalytics.jsonl").value_or("");
        // The search yields the range of the first match, so this is the length of the text if it
        // occurs and 0 if not. It does not count events, which is why the test compares it with 0
        // alone.
        return std::ranges::distance(std::ranges::search(sent, std::string_view("TestSuite:ShowingAdsDebugButtons")));
    };

    EXPECT_FALSE(tapsOpen(6)) << "the test suite is switched off";
    sdk::RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsTestSuiteEnabled.SetToDefaultValue(true, false);
    // Five taps do not open the panel, so the six made while the suite was switched off have left
    // nothing behind.
    EXPECT_FALSE(tapsOpen(5));
    // Together with the wait after the last tap this makes a gap of 3, which ends the series.
    // Otherwise the first of the next five taps would be the sixth and open the panel.
    Wait(2);
    EXPECT_FALSE(tapsOpen(5));
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(tapsOpen(1));
    EXPECT_GT(logged(), 0);
}

TEST_F(DebugTools, DummyScreensListenWhileTheFlagIsOnAndPutItBackWhenDestroyed)
{
    sdk::AdsScreensDummy* dummy = nullptr;
    Start([&](const content::GameScene& i_Scene) {
        content::BuildAdsTestPanel(i_Scene.Root->AddChild("Ads Test"));
        dummy = i_Scene.Root->GetInChildren<sdk::AdsScreensDummy>();
        dummy->m_IsAdsScreensDummyEnabledEditor = true;
    });
    auto& mediation = GameConfig::Instance()->AdsMediation;
    // The screen is switched off first, so finding it active afterwards proves that the open event
    // was heard. The pointer is captured by value and does not depend on the variable dummy.
    const auto opens = [screen = dummy->InterstitialScreen] {
        screen->SetActive(false);
        sdk::AdsManagerBase::InterstitialEventsGlobal->OpenEvent("Here");
        return screen->IsActiveSelf();
    };

    EXPECT_TRUE(opens());
    // The flag goes on, off and on again through the three toggles. The first leaves the screens
    // listening, the second silences them although the editor field is still set, and the third
    // gives the destruction something to put back.
    mediation.ToggleForceUseDummyAdsOnDevice();
    EXPECT_TRUE(opens());
    mediation.ToggleForceUseDummyAdsOnDevice();
    EXPECT_FALSE(opens()) << "the flag's new value decides, whatever forced the screens on";
    mediation.ToggleForceUseDummyAdsOnDevice();
    dummy->Owner()->DestroyNow();
    EXPECT_FALSE(mediation.UseDummyAdsOnDevice());
}

TEST_F(DebugTools, TheMediationTesterBacksOffUntilALoadSucceedsAndStopsWhenDisabled)
{
    using enum platform::eAdSupply;
    SetSupply(NoFill);
    auto* tester = Build(content::BuildMediationTester)->Get<MediationTester>();
    const Text* status = tester->Owner()->FindDescendant("InterstitialStatusText")->Get<Text>();
    // Runs frames until the text changes. The limit is 4200 frames, or 70 seconds at 60 frames a
    // second, to outlast the longest retry of 64 seconds. If nothing changes, the old text is
    // returned, so the test cannot hang.
    const auto nextStatus = [&] {
        const std::string before = status->GetText();
        for (int frame = 0; frame < 70 * 60 && status->GetText() == before; ++frame)
            Frames(1);
        return status->GetText();
    };
    const auto failure = [](int i_Seconds) {
        return fmt::format("Load failed: NoFill\nRetrying in {}s...", i_Seconds);
    };

    tester->ShowInterstitial();
    EXPECT_EQ(status->GetText(), "Ad not ready");
    // The delay doubles from 2 seconds and stays at 64. The second 64 can still be told from the
    // first because "Loading..." appears between them.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_EQ(nextStatus(), "Loading...");
        EXPECT_EQ(nextStatus(), failure(seconds));
        Services::Get<platform::AdMediation>().Initialize();  // As the game does; it must not begin a second round.
    }

    SetSupply(Fill);
    EXPECT_EQ(nextStatus(), "Loading...");
    EXPECT_EQ(nextStatus(), "Loaded");
    SetSupply(NoFill);
    tester->LoadInterstitial();
    // The text that follows is already the failure, so LoadInterstitial has shown "Loading..."
    // before it returned. The delay is back at 2 seconds because a load succeeded in between.
    EXPECT_EQ(nextStatus(), failure(2));

    tester->SetEnabled(false);
    // Here nextStatus runs into its limit and returns the unchanged text, which shows that no
    // retry came in all that time.
    EXPECT_EQ(nextStatus(), failure(2));
}

TEST_F(DebugTools, NonFatalErrorsComeAtOnceAndThenEvery61Frames)
{
    auto* tests = SceneObject::Create("Tests")->Add<TestingButtons>();
    const auto errorsAfter = [&](int i_Frames) {
        Frames(i_Frames);
        return Log::Count(eLogLevel::Exception);
    };
    // An empty listener takes the messages; the count read in errorsAfter goes up all the same.
    Log::SetListener([](eLogLevel, std::string_view) {});
    EXPECT_EQ(errorsAfter(5), 0);
    tests->SimulateNonFatal();
    EXPECT_EQ(errorsAfter(1), 1);
    // With the first error in frame 1, frames 2 to 61 bring none and frame 62 brings the second.
    EXPECT_EQ(errorsAfter(60), 1);
    EXPECT_EQ(errorsAfter(1), 2);
    tests->StopSimulateNonFatal();
    EXPECT_EQ(errorsAfter(100), 2);
    tests->SimulateNonFatal();
    // Starting again reports at once instead of finishing the old interval. The assignment also
    // stores 3 in m_ExpectedExceptions.
    EXPECT_EQ(errorsAfter(1), m_ExpectedExceptions = 3);
}

TEST_F(DebugTools, ATextIsSplitIntoAtMostFivePartFiles)
{
    auto* chunks = SceneObject::Create("Chunks")->Add<VideoAdPlayerChunks>();
    // The reader below puts a bar after each file, so "abc|def|g|" means three files. A length
    // that divides evenly leaves no empty file at the end, a sixth part is dropped ("f" and "g" at
    // size 1), and a size of 0 or less writes nothing.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {{"abcdefg", 3, "abc|def|g|"},
                                                                         {"abcdef", 3, "abc|def|"},
                                                                         {"ab", 3, "ab|"},
                                                                         {"abcdefg", 1, "a|b|c|d|e|"},
                                                                         {"", 3, ""},
                                                                         {"abc", 0, ""},
                                                                         {"abc", -1, ""}};
    for (const auto& [text, size, expected] : cases) {
        // A new folder for each case keeps part files of an earlier, longer case from being read
        // as part of this one.
        const TempFolder folder;
        DataFolder::SetPath(folder.Path());
        chunks->ConvertToStringChunks(text, size);
        std::string written;
        for (int i = 0; const auto part = ReadFile(fmt::format("{}/part_{}.txt", folder.Path(), i)); ++i)
            written += *part + "|";
        EXPECT_EQ(written, expected) << text << " by " << size;
    }

    // This path is a device and not a folder, so no file can be created below it.
    DataFolder::SetPath("/dev/null");
    EXPECT_THROW(chunks->ConvertToStringChunks("abc", 3), std::runtime_error);
}

}  // namespace
