#pragma once

#include "framework/core/Singleton.h"

namespace MirvaneSDKSlim {

class GameManager;
class LevelData;

enum class eGameState { Idle, Playing, Paused, GamePreOver, GameOver, Finished, IsReloading };

inline namespace GameManagerV1 {

/// Holds the state of the level being played and announces every change. No operation tests the state it starts from.
class GameManagerBase : public Singleton<GameManager> {
public:
    using GameEvent = engine::StaticEvent<>;
    /// Carries the current level's record, and comes just before its twin without one.
    using LevelEvent = engine::StaticEvent<const LevelData&>;
    using LevelEventObsolete = engine::StaticEvent<>;

    static inline GameEvent OnGameReset;
    static inline GameEvent OnGamePause;
    static inline GameEvent OnGameUnPause;
    static inline GameEvent OnLevelReset;

    /// Raised once at the start, with the record of a level that was being played when the game was closed.
    static inline LevelEvent OnGameAwakeAfterGameClosed;
    static inline LevelEvent OnLevelContinueEvent;
    static inline LevelEvent OnLevelStartedEvent;
    static inline LevelEvent OnLevelCompletedEvent;
    static inline LevelEvent OnLevelLoadedEvent;
    static inline LevelEvent OnLevelFailedEvent;
    static inline LevelEvent OnLevelFailedNoContinueEvent;

    static inline LevelEventObsolete OnLevelLoadStarted;
    static inline LevelEventObsolete OnLevelContinue;
    static inline LevelEventObsolete OnLevelStarted;
    static inline LevelEventObsolete OnLevelCompleted;
    static inline LevelEventObsolete OnLevelLoaded;
    static inline LevelEventObsolete OnLevelFailed;
    static inline LevelEventObsolete OnLevelFailedNoContinue;

    /// Width and height in pixels: in the first frame, and after each change.
    static inline engine::StaticEvent<int, int> OnScreenChanged;

    eGameState GameState = eGameState::Idle;
    int CurrContinueAmount = 0;  ///< Revives used in this play.
    bool ShowLogs = false;

    int ExecutionOrder() const override { return eExecutionOrder::GameManager; }

    int MaxContinueAmount() const;
    void SetMaxContinueAmount(int i_Amount);
    void SetDefaultFPS();

    /// Leaves the state as it is.
    void LoadLevel();
    virtual void StartGame() { LevelStarted(); }
    virtual void LevelStarted();
    virtual void LevelCompleted();
    /// Offers a revive while one is left, unless forced not to.
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void LevelContinue();
    /// Both kill all tweens but the spared ones, and load the level again.
    virtual void ResetGame() { reset(OnGameReset); }
    virtual void ResetLevel() { reset(OnLevelReset); }
    virtual void PauseGame();
    virtual void UnPauseGame();

    void RaiseOnLevelCompleted() { OnLevelCompleted(); }
    void RaiseOnLevelContinue() { OnLevelContinue(); }

protected:
    void OnAwakeEvent() override;
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;

    virtual void OnFirebaseRemotConfigUpdated(bool /*i_IsUpdated*/) {}
    virtual void KillAllTweensWithExclusionsList();
    virtual void LevelLoaded();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

    virtual void SimulateLevelCompleted();
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulateLevelFailed();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();
    virtual void SimulateResetLevel();
    virtual void SimulateResetGame();

    void CallEvent_OnGameReset() { OnGameReset(); }
    void CallEvent_OnLevelReset() { OnLevelReset(); }
    void CallEvent_OnGameAwakeAfterGameClosed(const LevelData& i_LevelData) { OnGameAwakeAfterGameClosed(i_LevelData); }

private:
    void FrameHook() override;

    void becomeIdle();
    void reset(const GameEvent& i_Event);
    void ensurePlaying();

    engine::Vec2Int m_OriginalRes;
};

}  // namespace GameManagerV1
}  // namespace MirvaneSDKSlim
