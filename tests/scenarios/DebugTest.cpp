/*
 * Works the debug tools by tapping them, as a developer would, and checks what they do to the
 * game. The fixtures build on each other: the base one sets up a debug run, and the strip's goes
 * on from there into a running stage with its commands open. The steps of a test run in order on
 * one game, so each starts from the state that the steps before it left, waits included. Results
 * are read from the scene, from stored preferences and from listeners on the game's events.
 */
#include "driver/SceneQueries.h"
#include "driver/Touching.h"
#include "engine/base/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "platform/device/LocalDevice.h"
#include "services/monetisation/ads/AdsManager.h"
#include "support/Scenario.h"

#include <thread>

using namespace engine;

namespace {

class Debug : public Scenario {
protected:
    // With the flag at 0 the gift of a first launch does not cover the buttons. The test about
    // that gift sets it back to null.
    Debug() : Scenario(DebugRun()) { Do("set IsFirstLaunch 0"); }

    // The half second after each tap is part of the timing that tests rely on: six taps in a row
    // are spread over three seconds and must still count as quick ones.
    void Tap(const std::string& i_Name, int i_Times = 1)
    {
        while (i_Times-- > 0)
            Do("tap " + i_Name + "\nwait 0.5");
    }
    void OpenPage(const std::string& i_Name) { Do("tap Tools Button\nwait 0.5\ntap " + i_Name + "\nwait 0.5"); }
    std::string TextOf(const std::string& i_Name) { return Do("find " + i_Name)["text"].AsText(); }
    // Meant for an object that exists and may be switched off. Where the object itself may be
    // absent, as in the gate test below, FindObject is compared with null instead.
    static bool Shows(std::string_view i_Name) { return driver::RequireObject(i_Name).IsActive(); }
};

TEST(DebugGate, OnlyADevelopmentBuildWithTheSwitchOnHasAnyOfTheTools)
{
    for (const auto& [isDevelopment, isSwitchOn] : {std::pair{false, true}, {true, false}, {true, true}}) {
        app::Options options;
        options.IsDevelopment = isDevelopment;
        options.ForcesDebugMode = isSwitchOn;
        driver::Driver game(options);
        game.RunScript("start");
        // The question is whether the tools exist, not whether they show: without both switches
        // they must not be in the scene at all, not even as inactive objects.
        for (const char* tool :
             {"Game Loop Buttons", "Currency Panel", "Frame Rate", "Ads Test", "Mediation Tester", "Tool Menu"})
            EXPECT_EQ(driver::FindObject(tool) != nullptr, isDevelopment && isSwitchOn) << tool;
    }
}

class DebugStrip : public Debug {
protected:
    /// In the second machine, playing, with the commands folded out.
    DebugStrip()
    {
        Do("set UnlockedAmount 2\nset TutorialStep 4\nplay hall\nwait 18\nwalk Machine 1/Unlocked Root/Pad\nwait 4");
        Tap("Tap To Start Button");
        Tap("Strip Button");
    }

    static sdk::eGameState State() { return sdk::GameManager::Instance()->GameState; }
};

TEST_F(DebugStrip, BothFailureScreensAndTheWinCanBeReachedAndLeft)
{
    using enum sdk::eGameState;
    Tap("Commands/FailedWithRevive");
    // The strip hides while the revive offer is up. It has to come back after the revive, because
    // the next command is tapped on it.
    EXPECT_FALSE(Shows("Strip Button"));
    Do("tap Revive Button\nwait 3.2\ntap Test Ad/Close Button\nwait 1");
    EXPECT_EQ(State(), Playing);

    Tap("Commands/FailedWithRevive");
    // The offer has two ways out: a watched video leads back to Playing, a refusal to Idle. The
    // plain failure below makes no offer and stays in GameOver until it is tapped.
    Do("wait 4\ntap No Thanks Button\nwait 1");
    EXPECT_EQ(State(), Idle);

    Tap("Commands/Failed");
    EXPECT_EQ(State(), GameOver);
    Tap("Tap To Restart");
    EXPECT_EQ(State(), Idle);

    Tap("Commands/Complete");
    EXPECT_TRUE(Shows("Screen_LevelCompleted"));
    Do("wait 4\ntap Later Button\nwait 1\ntap No Thanks Button\nwait 4");
    EXPECT_FALSE(Shows("Screen_LevelCompleted"));
    // Entering the hall once more shows that the game still plays on after all these forced
    // endings.
    Do("play hall");
}

TEST_F(DebugStrip, TheOtherCommandsStepTheLevelNumberAndReset)
{
    std::string resets;
    // Each event adds its own letter, so the record shows which resets happened and how often: "l"
    // alone means one level reset and no game reset.
    sdk::GameManager::OnGameReset.Add([&] { resets += 'g'; });
    sdk::GameManager::OnLevelReset.Add([&] { resets += 'l'; });
    // The rows run one after another on the same game, which starts at level 2. PrevLevel goes
    // down to 1, a second press stays at 1 but still resets the game, and NextLevel goes up to 2
    // again.
    const std::tuple<std::string, int, std::string> presses[] = {{"ResetLevel", 2, "l"},
                                                                 {"ResetGame", 2, "g"},
                                                                 {"PrevLevel", 1, "g"},
                                                                 {"PrevLevel", 1, "g"},
                                                                 {"NextLevel", 2, "g"}};
    for (const auto& [command, level, reset] : presses) {
        Tap("Commands/" + command);
        EXPECT_EQ(sdk::StorageManager::Instance()->CurrentLevel(), level) << command;
        // The exchange empties the record, so the next command is judged by its own resets alone.
        EXPECT_EQ(std::exchange(resets, {}), reset) << command;
    }
}

TEST_F(DebugStrip, TheRailLeavesTheMachinesButtonsAndPricesInView)
{
    // These parts may well be active and still lie beneath the debug rail, so the test asks
    // whether a touch would reach them.
    for (const char* part : {"Next Level Button", "Next Level Button/Enabled/Price Line/Pair/Price", "Income Button"})
        EXPECT_EQ(driver::ReachOf(driver::RequireObject(part)), driver::eReach::Reachable) << part;
}

TEST_F(Debug, TheHiddenStripComesBackOnlyByItsShortcut)
{
    Do("start");
    Tap("Strip Button");
    EXPECT_TRUE(Shows("Commands"));
    Tap("Hide Strip Button");
    EXPECT_FALSE(Shows("Commands") || Shows("Strip Button"));
    // The strip comes back with its commands folded out, as it was before it was hidden.
    OpenPage("Toggle Strip");
    EXPECT_TRUE(Shows("Commands"));
}

TEST_F(Debug, AGameResetInTheHallLeavesTheGiftToBeClaimedOnce)
{
    // The reset comes either before the claim, and then the offer must still be open, or a tenth
    // of a second after it, and then the offer must not return. Both ways have to end with 10
    // tickets, not 0 or 20.
    for (const bool isClaimedFirst : {false, true}) {
        // Setting the flag to null makes the restart count as a first launch again, so the second
        // round gets its own gift.
        Do("set IsFirstLaunch null\nset AdTicket 0\nrestart\nstart\nwait 1");
        if (isClaimedFirst)
            Do("tap Claim Button\nwait 0.1");
        Tap("Strip Button");
        Tap("Commands/ResetGame");
        EXPECT_EQ(Shows("AdTicketsInitialOfferScreen"), !isClaimedFirst) << isClaimedFirst;
        if (!isClaimedFirst)
            Do("tap Claim Button\nwait 4");
        EXPECT_FALSE(Shows("AdTicketsInitialOfferScreen"));
        EXPECT_EQ(Stored("AdTicket").AsInt(), 10) << isClaimedFirst;
        EXPECT_EQ(Stored("IsFirstLaunch").AsInt(), 0) << isClaimedFirst;
    }
}

TEST_F(Debug, TheCornerPanelAddsCurrenciesWithoutOverflowAndHidesTheInterface)
{
    // Cash starts 483,647 below the largest int, so adding a million would overflow and has to
    // stop at 2147483647. Coupons start low and show the plain sum, 1,000,005. Ad tickets are not
    // among what the button adds and stay at 3.
    Do("set Cash 2147000000\nset Coupon 5\nset Coin6 0\nset AdTicket 3\nstart");
    Tap("Currency Button");
    Tap("Add Coins Button");
    EXPECT_EQ(Stored("Cash").AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Stored("Coupon").AsInt(), 1'000'005);
    EXPECT_EQ(Stored("Coin6").AsInt(), 1'000'000);
    EXPECT_EQ(Stored("AdTicket").AsInt(), 3);

    // The first press on the button hides the interface, the second brings it back.
    for (const bool isInView : {false, true}) {
        Tap("UI Button");
        for (const char* button : {"Shop Button/Button", "Strip Button"})
            EXPECT_EQ(driver::CanPress(driver::FindObject(button)), isInView) << button;
    }
}

TEST_F(Debug, AWindowOpenedWhileTheInterfaceIsHiddenStaysInViewAndCanBeClosed)
{
    Do("start");
    Tap("Currency Button");
    Tap("UI Button");
    // Hidden, the rail still takes presses.
    driver::TapAt(m_Driver, *driver::ScreenPosition(driver::RequireObject("Mediation Tester/Safe Area/Toggle Button")));
    Do("wait 0.5");
    // This tap comes while the interface is still hidden, so it succeeds only if the new window is
    // in view and takes touches.
    Tap("Mediation Tester/Screen/Popup/Close Button");
    Tap("UI Button");
    EXPECT_TRUE(driver::CanPress(driver::FindObject("Shop Button/Button")));
}

TEST_F(Debug, TheFrameRateCounterMeasuresAgainAfterItWasHidden)
{
    Do("start");
    // Two presses lead from the state at the start to the hidden counter, and a third shows it
    // again.
    Tap("FPS Button", 2);
    EXPECT_FALSE(Shows("FPS Counter"));
    Tap("FPS Button");
    EXPECT_EQ(TextOf("FPS Counter"), "FPS :60");
    // Thirty frames of 1/25 second make 1.2 seconds of game time, enough for the counter to finish
    // a new measurement and go from 60 to 25.
    for (int frame = 0; frame < 30; ++frame)
        m_Driver.Game().Frame(1.f / 25);
    EXPECT_EQ(TextOf("FPS Counter"), "FPS :25");
}

TEST_F(Debug, SixQuickTapsOpenTheAdsPanelWhoseDummyScreensDecideEachOutcome)
{
    Do("start");
    std::string heard;
    sdk::AdsManager::InterstitialEventsGlobal->CloseEvent.Add([&](sdk::PlacementName i_At) { heard += i_At + " "; });
    sdk::AdsManager::RewardVideoEventsGlobal->CloseEvent.Add(
        [&](sdk::PlacementName, bool i_IsEarned) { heard += i_IsEarned ? "earned " : "lost "; });

    // The panel needs six taps in one go. Five taps, a pause and five more must not open it, and
    // then one more does, which shows that the pause started the count again from zero.
    Tap("Ads Button", 5);
    Do("wait 2");
    Tap("Ads Button", 5);
    EXPECT_FALSE(Shows("Ads Panel"));
    Tap("Ads Button");

    Tap("Dummy Ads");
    EXPECT_EQ(TextOf("Dummy Ads"), "Force Dummy Ads: True");
    // The buttons run through three ads: an interstitial that is closed, a video that is closed
    // and one that fails. They leave "debug ", "earned " and "lost " in this order, the first
    // being the interstitial's placement name.
    for (const char* button : {"Show Interstitial", "Dummy Interstitial/Close Button", "Show Video",
                               "Dummy Video/Close Button", "Show Video", "Dummy Video/Fail Button"})
        Tap(button);
    EXPECT_EQ(heard, "debug earned lost ");

    // Switched off again, the same button has to lead back to the ordinary test ad.
    Tap("Dummy Ads");
    Tap("Show Video");
    EXPECT_TRUE(Shows("Test Ad"));
    EXPECT_FALSE(Shows("Dummy Video"));
}

TEST_F(Debug, TheMediationTesterShowsEachFormatBesideTheGamesOwnAds)
{
    Do("start\nwait 18");
    Tap("Mediation Tester/Safe Area/Toggle Button");
    // The names of the buttons and labels are built from the format, as in ShowRewardedButton and
    // RewardedStatusText. A second after the close the label must say Loaded again, so the format
    // can be shown once more.
    for (const std::string format : {"Interstitial", "Rewarded"}) {
        Tap("Show" + format + "Button");
        EXPECT_EQ(TextOf(format + "StatusText"), "Showing");
        Do("wait 3.2\ntap Test Ad/Close Button\nwait 1");
        EXPECT_EQ(TextOf(format + "StatusText"), "Loaded");
    }
    // One button does both: the first press shows the banner and the second hides it. Its label
    // names what the next press will do.
    for (const bool isShown : {true, false}) {
        Tap("ShowBannerButton");
        EXPECT_EQ(Shows("Test Banner"), isShown);
        EXPECT_EQ(TextOf("ShowBannerButton"), isShown ? "Hide Banner" : "Show Banner");
    }
}

TEST_F(Debug, EachHapticButtonPlaysItsOwnKindAlone)
{
    using enum platform::eHaptic;
    Do("start");
    OpenPage("Haptics");
    const auto& felt = dynamic_cast<platform::LocalHaptics&>(Services::Get<platform::Haptics>()).Requests();
    // The list is a live one and may already hold what was felt on the way to this page, so only
    // the entries after this mark are compared.
    const auto before = std::ssize(felt);
    Do("tap Kinds/SoftImpact\ntap Kinds/Selection\ntap Kinds/Warning");
    EXPECT_EQ(std::vector(felt.begin() + before, felt.end()), (std::vector{SoftImpact, Selection, Warning}));
    EXPECT_EQ(driver::RequireObject("Kinds").Children().size(), 10u);
}

TEST_F(Debug, TheVideoTestPlaysFromTheDataFolderAndStartsOverAtTheEnd)
{
    Do("start");
    OpenPage("Video Test");
    // Opening the page puts a copy of the sample into the data folder, and it must match the asset
    // byte for byte.
    EXPECT_EQ(ReadFile(DataFolder::Path() + "/videoad.mp4"), Assets::Read("video/sample.mp4"));
    const auto* video = driver::RequireObject("Video Test Page").GetInChildren<VideoPlayer>();
    // Playing, stopped, playing again: the three values follow one run to its end and the start of
    // the next. Each change gets up to 5000 frames, with a sleep of at least a millisecond before
    // each, so a video that never changes state fails the check instead of looping for good.
    for (const bool isPlaying : {true, false, true}) {
        // The decoder keeps real time.
        for (int frame = 0; frame < 5000 && video->IsPlaying() != isPlaying; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_Driver.Frame();
        }
        EXPECT_EQ(video->IsPlaying(), isPlaying);
    }
}

TEST_F(Debug, AReloadedScenePlaysOnAndForgetsTheDummyAds)
{
    Do("start");
    Tap("Ads Button", 6);
    Tap("Dummy Ads");
    Tap("Ads Panel/Popup/Close Button");
    // A Ref turns false once its object is destroyed. That proves the old root is really gone, not
    // merely filled anew.
    const Ref<SceneObject> before = Scenes::Root();
    OpenPage("Crash Tests");
    Do("tap Reload Scene\nwait 20");
    EXPECT_FALSE(before);

    Do("play unlocks 1");
    Tap("Ads Button", 6);
    // The forced dummy ads were switched on before the reload and not touched since, so False here
    // can only come from the reload.
    EXPECT_EQ(TextOf("Dummy Ads"), "Force Dummy Ads: False");
    Tap("Show Video");
    Do("wait 3.2\ntap Test Ad/Close Button\nwait 1");
    EXPECT_EQ(Stored("TotalVideosWatched").AsInt(), 1);
}

TEST_F(Debug, TheRewardDialHoldsTheAmountPressedWhileItsVideoShows)
{
    // The stage's end blocks its buttons after the press for a while, and they come on again while the video shows.
    Do("set Cash 0\nset UnlockedAmount 14\nset TutorialStep 4\nset RateUsLevelsBlackList \"_6_\"\nplay enter 5");
    Tap("Strip Button");
    Do("tap Commands/Complete\nwait 3\ntap Claim RV Button/Video Button");
    ASSERT_TRUE(Shows("Test Ad"));
    // The label read while the ad covers the screen is the amount promised. It is read again
    // twelve times over six seconds, and then on six single frames after the close, where a dial
    // that had started moving again would show.
    const std::string pressed = TextOf("Claim RV Button/Video Button");
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(Do("wait 0.5\nfind Claim RV Button/Video Button")["text"].AsText(), pressed)
            << "after " << i * 0.5 << " s";
    Do("tap Test Ad/Close Button");
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Do("wait 0.0167\nfind Claim RV Button/Video Button")["text"].AsText(), pressed)
            << i << " frames after the close";
    Do("wait 5");
    // Cash started at 0, so the stored amount with a plus in front must equal the label: "+250"
    // would need exactly 250.
    EXPECT_EQ("+" + std::to_string(Stored("Cash").AsInt()), pressed);
}

}  // namespace
