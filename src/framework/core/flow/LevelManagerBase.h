#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/Singleton.h"
#include "framework/core/flow/LevelData.h"

class Level;
class LevelManager;

namespace MirvaneSDKSlim {

/// Keeps the current level's record up to date, and stores it while the application is paused in the middle of a play.
class LevelManagerBase : public Singleton<LevelManager> {
public:
    std::string m_GameMode = "normal";

    int ExecutionOrder() const override { return eExecutionOrder::LevelManager; }

    /// Null before the first level.
    virtual Level* CurrentLevel() const = 0;
    /// Without a current level, a default record that forgets what is written to it.
    LevelData& CurrentLevelData();

protected:
    /// Percent.
    virtual int m_CurrentLevelProgress() const = 0;
    virtual void setRefs() {}
    virtual void startImpl() {}
    virtual void onEnableImpl() {}
    virtual void onDisableImpl() {}
    virtual void onApplicationFocusImpl(bool /*i_FocusStatus*/) {}
    virtual void onApplicationPauseImpl(bool /*i_PauseStatus*/) {}
    virtual void setNextLevelAndDataImpl() = 0;
    virtual void loadLevelImpl() {}

    void StartHook() override { startImpl(); }
    void EnableHook() override;
    void DisableHook() override;
    void FocusHook(bool i_HasFocus) override;
    void PauseHook(bool i_IsPaused) override;

private:
    void onLevelLoadStarted();
    void onLevelStarted(const LevelData&);
    void onLevelFailed(const LevelData&);
    void onLevelFailedNoContinue(const LevelData&);
    void onLevelContinue(const LevelData&);
    void onLevelCompleted(const LevelData&);

    void setPaused(bool i_IsPaused);
    void stopClock();
    LevelData& stampRecord(int i_Progress);

    int m_ContinueAmount = 0;
    std::optional<engine::DateTime> m_StartLevelTime;  ///< None while the play's clock stands still.
    int m_LevelCumulativeDuration = 0;
    bool m_PauseStatus = false;
    LevelData m_ThrowawayRecord;
};

}  // namespace MirvaneSDKSlim
