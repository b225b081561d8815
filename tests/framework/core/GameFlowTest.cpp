/*
 * Plays through the course of a game, from loading a level to completing, failing, reviving and
 * resetting it, and checks state, level record and open screens along the way. start builds a
 * small scene and fetches the managers, so it has to run before they are used. Time comes from a
 * wall clock that the tests move by hand, which makes durations exact. Listeners and configuration
 * that matter at the start are set before it.
 */
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/HUDManager.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/screens/MenuScreensRefs.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "framework/presentation/collectables/CollectableUpdater.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/stages/LevelManager.h"
#include "support/FrameworkTest.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sdk;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// All screens share this one class, so a search by class finds the first of them.
struct PlainScreen final : MenuScreenBase {};

// Base classes are constructed in the order listed, so the clock is in place before the framework
// and outlives it.
class GameFlowTest : protected WithWallClock, public FrameworkTest {
protected:
    GameFlowTest() : WithWallClock(1'800'000'000), FrameworkTest({.IsDevelopment = true}) { Install(); }

    /// With one stage, which is current, and a bare stand-in for each screen that the flow opens.
    void start()
    {
        // The callback fills the scene with what the flow looks up by name; a screen it opens must
        // be registered here under exactly that name.
        Start([](const content::GameScene& i_Scene) {
            i_Scene.Stages->GetInParents<LevelManager>()->m_CurrentLevel =
                i_Scene.Stages->AddChild("Pendulum")->Add<Level>();
            for (const char* name : {"Screen_GlobalMap", "Screen_Welcome", "Screen_Game", "Screen_LevelCompleted",
                                     "Screen_LevelFailedwithRevive", "Screen_LevelFailed"})
                i_Scene.Screens->Get<MenuScreensRefs>()->AddScreen(name, addScreen(i_Scene.Screens, name));
        });
        m_Game = GameManager::Instance();
        m_Menus = MenuManager::Instance();
    }

    static PlainScreen* addScreen(SceneObject* i_Parent, const char* i_Name)
    {
        SceneObject* root = i_Parent->AddChild(i_Name);
        root->AddChild("Canvas Group")->Add<CanvasGroup>()->Owner()->AddChild("Button")->Add<Button>();
        // Switched off before the screen component is added, so each screen begins closed.
        root->SetActive(false);
        return root->Add<PlainScreen>();
    }

    const std::vector<std::string>& opened()
    {
        // A frame passes first so that openings and closings asked for just before are in the
        // list. The reference is to the live list, which later calls change.
        Frames(1);
        return m_Menus->OpenedScreens;
    }

    static const LevelData& record() { return LevelManager::Instance()->CurrentLevelData(); }

    // Null until start has run.
    GameManager* m_Game = nullptr;
    MenuManager* m_Menus = nullptr;
};

TEST_F(GameFlowTest, ALevelIsLoadedStartedAndCompletedWithItsRecordStampedBeforeListenersSeeIt)
{
    start();
    std::vector<std::string> heard;
    // The data is turned into text inside the listener, so it shows the record as it stood at that
    // moment and not as it is later.
    GameManager::OnLevelLoadedEvent.Add([&](const LevelData& i_Data) { heard.push_back(i_Data.ToJsonText()); });
    GameManager::OnLevelCompletedEvent.Add([&](const LevelData& i_Data) {
        heard.push_back(fmt::format("{} s, {}%", i_Data.LevelDuration(), i_Data.LevelProgress()));
    });
    GameManager::OnLevelCompleted.Add([&] { heard.emplace_back("twin"); });

    // Leaves the hall, where a reset would open the map screen again instead of leaving no screen
    // open.
    GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
    m_Game->LoadLevel();
    m_Game->StartGame();
    EXPECT_THAT(opened(), ElementsAre("Screen_Welcome", "Screen_Game"));
    // Durations are cut to whole seconds, so 12.9 is reported as 12.
    m_WallClock += 12.9;
    m_Game->LevelCompleted();

    EXPECT_THAT(heard, ElementsAre(R"({"m_OverrideDefaultLevelData":false,"m_LevelName":"Pendulum",)"
                                   R"("m_LevelDifficulty":"normal","m_LevelType":"normal","m_GameMode":"normal",)"
                                   R"("m_LevelNumber":1,"m_LevelRandom":false,"m_LevelLoop":1,"m_LevelDuration":0,)"
                                   R"("m_LevelProgress":0,"m_ContinueAmount":0,"m_LevelCount":1})",
                                   "12 s, 100%", "twin"));
    EXPECT_THAT(opened(), ElementsAre("Screen_Welcome", "Screen_LevelCompleted"));
    EXPECT_EQ(m_Game->GameState, eGameState::Finished);
    m_Game->ResetGame();
    EXPECT_THAT(opened(), IsEmpty());
    // Loading showed a count of 1; the completed play has raised it.
    EXPECT_EQ(record().LevelCount(), 2);
}

TEST_F(GameFlowTest, AReviveIsOfferedOnceAndTheTimeSpentDecidingIsNotPlay)
{
    start();
    m_Game->StartGame();
    m_WallClock += 10;
    m_Game->GameOver(false);
    // The first failure only pauses the game for the offer of a revive. After the one continue,
    // the same call ends it.
    EXPECT_EQ(m_Game->GameState, eGameState::GamePreOver);
    m_WallClock += 100;
    m_Game->LevelContinue();
    m_WallClock += 5;
    m_Game->GameOver(false);

    EXPECT_EQ(m_Game->GameState, eGameState::GameOver);
    // 10 seconds before the failure and 5 after the revive; the 100 spent on the offer are left
    // out.
    EXPECT_EQ(record().LevelDuration(), 15);
    EXPECT_EQ(record().ContinueAmount(), 1);
    EXPECT_TRUE(Prefs::GetInt("TotalAttempts") == 1 && !StorageManager::Instance()->IsFirstAttempt());
    EXPECT_THAT(opened(), testing::Contains("Screen_LevelFailed"));
}

TEST_F(GameFlowTest, GivingUpAtTheReviveScreenCountsEachSecondOnceAndResets)
{
    // Without the extra screen, giving up leads straight to the reset.
    GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen = false;
    start();
    GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
    m_Game->StartGame();
    m_WallClock += 10;
    m_Game->GameOver(false);
    Frames(1);
    m_WallClock += 3;
    m_Game->GameOver(true);
    // The second GameOver must neither add the 3 seconds of waiting, giving 13, nor the first 10
    // again, giving 20.
    EXPECT_EQ(record().LevelDuration(), 10);
    EXPECT_EQ(m_Game->GameState, eGameState::Idle);
    EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(GameFlowTest, APlayIsStoredWhileInTheBackgroundWhoseTimeDoesNotCount)
{
    start();
    const auto stored = [] { return StorageManager::Instance()->OnGameClosedLevelData(); };
    m_Runtime.SetPaused(true);
    // No level is being played yet, so there is nothing to store.
    EXPECT_FALSE(stored());
    m_Runtime.SetPaused(false);

    m_Game->StartGame();
    m_WallClock += 7;
    // Losing focus already stops the count at 7. The pause comes 60 seconds later and stores that
    // value without adding the time between.
    m_Runtime.SetFocused(false);
    m_WallClock += 60;
    m_Runtime.SetPaused(true);
    EXPECT_EQ(stored().value().LevelDuration(), 7);
    m_Runtime.SetPaused(false);
    m_Runtime.SetFocused(true);
    // Back in the foreground the stored copy is gone, so a later start will not report a play that
    // was still going on.
    EXPECT_FALSE(stored());
    m_WallClock += 2;
    m_Game->LevelCompleted();
    // 7 seconds before the interruption and 2 after it.
    EXPECT_EQ(record().LevelDuration(), 9);
}

TEST_F(GameFlowTest, ALevelLeftWhilePlayingIsReportedOnceAndCountsAsAnAttempt)
{
    // Stands for a play cut short in an earlier run and must be there before start. The field that
    // the record does not know is ignored.
    Prefs::SetString("OnGameClosedLevelData", R"({"m_LevelNumber":4,"m_FromAnotherVersion":1})");
    std::vector<int> reported;
    GameManager::OnGameAwakeAfterGameClosed.Add([&](const LevelData& i_Data) {
        reported.push_back(i_Data.LevelNumber());
        // The store is already empty when the listener runs, so even a listener that fails would
        // not cause a second report.
        EXPECT_EQ(Prefs::GetString("OnGameClosedLevelData"), "");
    });
    start();
    EXPECT_THAT(reported, ElementsAre(4));
    EXPECT_EQ(Prefs::GetInt("TotalAttempts"), 1);

    // Cut-off text, an array, a bare number and a field of the wrong type all yield no record
    // rather than one half filled.
    for (const char* broken : {"{", "[]", "7", R"({"m_LevelNumber":"four"})"})
        EXPECT_FALSE(LevelData::Parse(broken)) << broken;
}

TEST_F(GameFlowTest, AResetRestoresTimeAndSparesOnlyTheListedTweens)
{
    start();
    // The calls are 5 seconds away, so none can end by itself during the test; whatever is
    // inactive afterwards was killed by the reset. An identifier from the base list and one from
    // the game's own are both spared.
    const Tween spared = tween::DelayedCall(m_Game, 5, {}).Id(VantaIDsBase::NoKillOnReset);
    const Tween games = tween::DelayedCall(m_Game, 5, {}).Id(VantarIDs::Example);
    const Tween killed = tween::DelayedCall(m_Game, 5, {}).Id(VantaIDsBase::Default);
    Time::SetScale(0);
    m_Game->ResetLevel();
    EXPECT_TRUE(spared.IsActive() && games.IsActive());
    EXPECT_FALSE(killed.IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlowTest, TheScreensSizeIsReportedInTheFirstFrameAndOnceForEachChange)
{
    std::vector<int> widths;
    // Added before start, or the report of the first frame would be missed.
    GameManager::OnScreenChanged.Add([&](int i_Width, int) { widths.push_back(i_Width); });
    start();
    Frames(3);
    Screen::SetSize({600, 960});
    Frames(3);
    // Six further frames bring just two reports, so an unchanged size is not repeated.
    EXPECT_THAT(widths, ElementsAre(540, 600));
}

TEST_F(GameFlowTest, ShortcutsActOnlyInDebugModeAndTheHudFollowsTheLevel)
{
    GameConfig::Instance()->Debug.m_DebugMode = false;
    start();
    const Text* label = HUDManager::Instance()->m_LevelText;
    // With debug mode off the request is dropped and the state stays idle.
    Managers::Instance()->SimulateLevelCompleted();
    EXPECT_EQ(m_Game->GameState, eGameState::Idle);

    GameConfig::Instance()->Debug.m_DebugMode = true;
    ShortcutsManager::Instance()->TriggerShortcut("Previous Level");
    // Going back from the first level stays at the first.
    EXPECT_EQ(label->GetText(), "LEVEL 1");
    ShortcutsManager::Instance()->TriggerShortcut("Next Level");
    EXPECT_EQ(label->GetText(), "LEVEL 2");
    // The index counts from zero and the label from one, so 4 shows as 5.
    LevelManager::OnLevelSwitched(4, true);
    EXPECT_EQ(label->GetText(), "LEVEL 5");

    // No continue is left to offer, yet the simulated failure still reaches the revive state.
    m_Game->SetMaxContinueAmount(0);
    Managers::Instance()->SimulateLevelFailedWithRevive();
    EXPECT_EQ(m_Game->GameState, eGameState::GamePreOver);
    EXPECT_FALSE(label->Owner()->IsActiveSelf());
}

TEST_F(GameFlowTest, AScreenCountsAsOpenBetweenTheEndsOfItsFadesHoweverOftenItWasOpened)
{
    start();
    const SceneObject* screen = m_Scene.Screens->FindChild("Screen_Game");
    const auto* button = screen->GetInChildren<Button>();
    m_Menus->OpenMenuScreen("Screen_Game", true);
    Wait(0.1f);
    EXPECT_TRUE(screen->IsActive());
    // While fading in, the object is active but the screen does not count as open yet.
    EXPECT_FALSE(m_Menus->IsScreenOpened("Screen_Game"));
    Wait(0.5f);

    m_Menus->CloseMenuScreen("Screen_Game", true);
    // While fading out it still counts as open, but its buttons are already blocked so that it
    // cannot be pressed on its way out.
    EXPECT_TRUE(m_Menus->IsScreenOpened("Screen_Game"));
    EXPECT_FALSE(button->Interactable());
    // Opening again during the fade must win over the closing, or the screen would vanish when the
    // fade ends.
    m_Menus->OpenMenuScreen("Screen_Game");
    Wait(0.5f);
    EXPECT_TRUE(screen->IsActive() && button->Interactable());

    // One closing is enough after two openings, and without the second argument it is done by the
    // next frame. An unknown name opens nothing and does no harm to the list.
    m_Menus->CloseMenuScreen("Screen_Game");
    m_Menus->OpenMenuScreen("Screen_Unknown");
    EXPECT_THAT(opened(), ElementsAre("Screen_GlobalMap"));
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(GameFlowTest, AResetInTheHallLeavesTheHallItsScreenAndItsCoupons)
{
    start();
    const SceneObject* coupons =
        CollectableManager::Instance()->DefaultCollectableTarget(eCollectableType::Coupon)->Owner();
    // A looping animation on the hall's screen, which must still be playing after a reset that
    // kills tweens.
    auto* pulse = m_Scene.Screens->FindChild("Screen_GlobalMap")->Add<Scaler>();
    pulse->PlayOnEnable = true;
    pulse->LoopCount = -1;
    m_Game->ResetGame();
    EXPECT_THAT(opened(), ElementsAre("Screen_GlobalMap"));
    EXPECT_TRUE(coupons->IsActiveSelf());
    EXPECT_TRUE(pulse->IsPlaying());

    // Outside the hall the same reset leaves no screen open.
    GamePhaseController::OnPhaseChanged(eGamePhase::ArcadeMachine);
    m_Game->ResetGame();
    EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(GameFlowTest, AScreenIsFoundByItsClassAndUnblocksItsButtonsByTimer)
{
    start();
    auto* screen = m_Menus->GetMenuScreen<PlainScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Name(), "Screen_GlobalMap");
    // The class name works as well as the screen's own name.
    EXPECT_TRUE(m_Menus->IsScreenOpened("PlainScreen"));

    screen->SetButtonsInteractivityOff(true);
    // One look 0.1 seconds before the block ends and one 0.1 after it, so both a shorter and a
    // longer block would show.
    Wait(GameConfig::Instance()->Menus.RV_ButtonBlockDuration - 0.1f);
    EXPECT_FALSE(screen->GetInChildren<Button>()->Interactable());
    Wait(0.2f);
    EXPECT_TRUE(screen->GetInChildren<Button>()->Interactable());
}

}  // namespace
