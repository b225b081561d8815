/*
 * Runs a level through its states and tells the rest of the game about it. A start, a win, a
 * failure and a revive each set GameState first and then raise their events, so listeners read the
 * new state. Both resets share one path: back to idle, the reset event, then a fresh load. The
 * Simulate methods serve the debug shortcuts and drive the same operations as normal play.
 */
#include "framework/core/flow/GameManagerBase.h"

#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/LevelManager.h"
#include "services/monetisation/ads/AdsManager.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

namespace MirvaneSDKSlim::inline GameManagerV1 {
namespace {

constexpr int c_FRAME_RATE = 60;

// The level manager listens to the events with a record and writes the play's result into it
// there, so listeners of the plain event already find the finished values in the current level.
void announce(const GameManagerBase::LevelEvent& i_WithRecord, const GameManagerBase::LevelEventObsolete& i_Plain)
{
    i_WithRecord(LevelManager::Instance()->CurrentLevelData());
    i_Plain();
}

}  // namespace

void GameManagerBase::OnAwakeEvent()
{
    SetDefaultFPS();
    GameConfig::Instance()->Debug.InitOnGameManagerAwakeEvent();
    StorageManager::Instance()->SetGameOverSessionAttempts(0);
    StorageManager::Instance()->SetGameWonSessionAttempts(0);
    becomeIdle();
}

void GameManagerBase::EnableHook()
{
    // Has to be matched by the removal in DisableHook.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
    ShortcutsManager::Instance()->SetGameManagerShortcutsEvents(
        {this, &GameManagerBase::SimulateLevelCompleted}, {this, &GameManagerBase::SimulateLevelFailedWithRevive},
        {this, &GameManagerBase::SimulateLevelFailed}, {this, &GameManagerBase::SimulatePrevLevel},
        {this, &GameManagerBase::SimulateNextLevel}, {this, &GameManagerBase::SimulateResetLevel},
        {this, &GameManagerBase::SimulateResetGame});
}

void GameManagerBase::DisableHook()
{
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Remove(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
}

void GameManagerBase::StartHook()
{
    StorageManager* storage = StorageManager::Instance();
    if (const auto leftLevel = storage->OnGameClosedLevelData()) {
        // Clearing the stored record here means an interrupted play is reported and counted as an
        // attempt once, not again at the next launch.
        storage->SetOnGameClosedLevelData(nullptr);
        OnGameAwakeAfterGameClosed(*leftLevel);
        storage->TotalAttempts.Increment();
    }
}

void GameManagerBase::FrameHook()
{
    const engine::Vec2Int size = engine::Screen::Size();
    // The exchange stores the new size and hands back the old one, so a change is announced in the
    // one frame that notices it.
    if (std::exchange(m_OriginalRes, size) != size)
        OnScreenChanged(size.x, size.y);
}

int GameManagerBase::MaxContinueAmount() const
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int i_Amount)
{
    RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount.SetValue(i_Amount);
}

void GameManagerBase::SetDefaultFPS()
{
    engine::Time::SetTargetFrameRate(c_FRAME_RATE);
}

void GameManagerBase::LoadLevel()
{
    // The level manager answers this event by choosing the level and filling in its start data, so
    // it must come before LevelLoaded announces the current record.
    OnLevelLoadStarted();
    LevelLoaded();
}

void GameManagerBase::LevelLoaded()
{
    announce(OnLevelLoadedEvent, OnLevelLoaded);
}

void GameManagerBase::LevelStarted()
{
    GameState = eGameState::Playing;
    CurrContinueAmount = 0;
    announce(OnLevelStartedEvent, OnLevelStarted);
}

void GameManagerBase::LevelCompleted()
{
    GameState = eGameState::Finished;
    announce(OnLevelCompletedEvent, OnLevelCompleted);
    StorageManager* storage = StorageManager::Instance();
    // Counted after the events, so their listeners still read the number of wins without this one.
    storage->SetGameWonSessionAttempts(storage->GameWonSessionAttempts() + 1);
}

void GameManagerBase::GameOver(bool i_ForceNoContinue)
{
    // With a limit of 1, the first failure compares 0 < 1 and offers a revive; LevelContinue
    // raises the count to 1, so the next failure is final. A limit of 0 makes the first failure
    // final.
    if (CurrContinueAmount < MaxContinueAmount() && !i_ForceNoContinue)
        LevelFailed();
    else
        LevelFailedNoContinue();
}

void GameManagerBase::LevelFailed()
{
    // From here LevelContinue leads back to Playing, while GameOver(true) ends the play.
    GameState = eGameState::GamePreOver;
    announce(OnLevelFailedEvent, OnLevelFailed);
}

void GameManagerBase::LevelFailedNoContinue()
{
    GameState = eGameState::GameOver;
    announce(OnLevelFailedNoContinueEvent, OnLevelFailedNoContinue);
    StorageManager* storage = StorageManager::Instance();
    storage->SetGameOverSessionAttempts(storage->GameOverSessionAttempts() + 1);
}

void GameManagerBase::LevelContinue()
{
    GameState = eGameState::Playing;
    ++CurrContinueAmount;
    announce(OnLevelContinueEvent, OnLevelContinue);
}

void GameManagerBase::PauseGame()
{
    // Just a running level becomes Paused; in Idle or Finished the state stays, though the event
    // is still raised. UnPauseGame mirrors this, so it can't turn a finished level back into a
    // running one.
    if (GameState == eGameState::Playing)
        GameState = eGameState::Paused;
    OnGamePause();
}

void GameManagerBase::UnPauseGame()
{
    if (GameState == eGameState::Paused)
        GameState = eGameState::Playing;
    OnGameUnPause();
}

void GameManagerBase::KillAllTweensWithExclusionsList()
{
    tween::KillAll(VantaIDsBase::IdsToExcludeFromGameReset());
}

void GameManagerBase::becomeIdle()
{
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    // Undoes a slowed or stopped clock, which would otherwise carry over into the next play.
    engine::Time::SetScale(1);
}

void GameManagerBase::reset(const GameEvent& i_Event)
{
    // Listeners of the reset event find the state Idle and the revive count at 0, and they finish
    // before the next level is loaded.
    becomeIdle();
    i_Event();
    LoadLevel();
}

// Lets a shortcut work from any state: a finished or paused game is reset and started first, while
// a running level goes on untouched.
void GameManagerBase::ensurePlaying()
{
    if (GameState == eGameState::Playing)
        return;
    ResetGame();
    StartGame();
}

void GameManagerBase::SimulateLevelCompleted()
{
    ensurePlaying();
    LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive()
{
    ensurePlaying();
    // A limit of 0 would send GameOver to the final failure, so it is raised to 1, and the used
    // revives are cleared to make 0 < 1 hold. The raised limit is not put back afterwards.
    if (MaxContinueAmount() == 0)
        SetMaxContinueAmount(1);
    CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulateLevelFailed()
{
    ensurePlaying();
    GameOver(true);
}

void GameManagerBase::SimulatePrevLevel()
{
    StorageManager* storage = StorageManager::Instance();
    // Stops at the start level: if that is 1, going back from 3 gives 2, and going back from 1
    // reloads 1. The number is stored before the reset because loading reads it from storage.
    storage->SetCurrentLevel(std::max(storage->CurrentLevel() - 1, storage->DefaultStartlevel));
    SimulateResetGame();
}

void GameManagerBase::SimulateNextLevel()
{
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
    SimulateResetGame();
}

void GameManagerBase::SimulateResetLevel()
{
    // Set before the reset, so the ads manager knows of the shortcut by the time the reset events
    // go out.
    AdsManager::Instance()->SetShortcutKeyPress();
    ResetLevel();
}

void GameManagerBase::SimulateResetGame()
{
    AdsManager::Instance()->SetShortcutKeyPress();
    ResetGame();
}

}  // namespace MirvaneSDKSlim::inline GameManagerV1
