#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/CollectableType.h"
#include "framework/core/storage/Stored.h"

namespace MirvaneSDKSlim {

class LevelData;
class StorageManager;

/// The player's progress between runs, and a few counters of this run. Nothing stored is cached.
class StorageManagerBase : public Singleton<StorageManager> {
public:
    /// Raised by SetCoinsAmount while the game does not use collectables.
    static inline engine::StaticEvent<int> OnCoinsAmountChanged;
    /// Raised by every write of a currency, with the change and the resulting amount.
    static inline engine::StaticEvent<eCollectableType, int, int> OnCollectableAmountChanged;

    int DefaultStartlevel = 1;
    int InterstitialCoolDownCounter = 0;  ///< Whole real seconds before an interstitial may show; runs down by itself.

    const Stored<int> GameLaunchCount{"GameLaunchCount"};
    const Stored<bool> IsGDPRConsentGiven{"IsGDPRConsentGiven"};
    const Stored<std::string> InstallationID{"InstallationID"};
    const Stored<int> TotalAttempts{"TotalAttempts"};
    const Stored<bool> IsSFXMuted{"IsSFXMuted"};
    const Stored<bool> IsMusicMuted{"IsMusicMuted"};
    const Stored<bool> IsVibrationOn{"IsVibrationOn", true};
    const Stored<bool> RemovedAds{"RemovedAds"};
    const Stored<int> TotalVideosWatched{"TotalVideosWatched"};
    const Stored<int> TotalInterstitialsWatched{"TotalInterstitialsWatched"};

    int ExecutionOrder() const override { return eExecutionOrder::StorageManager; }

    /// Until it is written: the currency's initial value, or -1 for a currency that the tuning does not list.
    int GetCollectable(eCollectableType i_CollectableType) const;
    virtual void SetCollectable(eCollectableType i_CollectableType, int i_Amount);
    /// Sums stop at the ends of the 32-bit range. The balance is not checked: callers compare first.
    void AddCollectable(eCollectableType i_CollectableType, int i_AddAmount);
    void SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount);
    /// An amount on its way to the currency, as flying icons, is stored apart until it lands: what a game that ended
    /// first still owed is credited as the next one starts.
    void SendCollectable(eCollectableType i_CollectableType, int i_Amount);
    /// Credits that part of what was sent.
    void LandCollectable(eCollectableType i_CollectableType, int i_Amount);

    /// The spendable coin of the current level.
    eCollectableType CurrentCoin() const;
    int CoinsAmount() const;
    void SetCoinsAmount(int i_Amount);

    /// The record of a level left while playing; none also when the stored text does not parse.
    std::optional<LevelData> OnGameClosedLevelData() const;
    /// Null clears it.
    void SetOnGameClosedLevelData(const LevelData* i_LevelData);

    int CurrentLevelAttempts() const { return m_CurrentLevelAttempts(); }
    int TotalGameWins() const { return m_TotalGameWins(); }
    int HighScore() const { return m_HighScore(); }
    int HighScoreLevel() const { return engine::Prefs::GetInt("HighScoreLevel", DefaultStartlevel); }
    int OverallAttempts() const { return engine::SaturatingAdd(TotalAttempts(), TotalGameWins()); }
    int LevelsCount() const { return engine::SaturatingAdd(OverallAttempts(), 1); }
    bool IsFirstLaunch() const { return GameLaunchCount() < 2; }
    std::string DeviceID() const;

    /// From 1: the number of the machine last entered. Not stored.
    virtual int CurrentLevel() const { return m_CurrentLevel; }
    virtual void SetCurrentLevel(int i_Level) { m_CurrentLevel = i_Level; }
    int CurrentScore() const { return m_CurrentScore; }
    void SetCurrentScore(int i_Score);

    /// The plays lost and won in this run. Any rise counts as one more in the stored totals.
    int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
    void SetGameOverSessionAttempts(int i_Attempts);
    int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
    void SetGameWonSessionAttempts(int i_Attempts);
    /// True until the first play of this run is won or lost.
    bool IsFirstAttempt() const { return m_IsFirstAttempt; }

    /// Deletes every stored key.
    void ClearLorvex() { engine::Prefs::DeleteAll(); }
    void OpenPersistentPath();

protected:
    void OnAwakeEvent() override;

private:
    void FrameHook() override;
    void bringCollectablesIntoRange();
    void creditCollectablesOnTheirWay();

    const Stored<int> m_CurrentLevelAttempts{"CurrentLevelAttempts"};
    const Stored<int> m_TotalGameWins{"TotalGameWins"};
    const Stored<int> m_HighScore{"HighScore"};
    const Stored<int> m_CoinsAmount{"CoinsAmount"};
    const Stored<std::string> m_OnGameClosedLevelData{"OnGameClosedLevelData"};

    int m_CurrentLevel = 0;
    int m_CurrentScore = 0;
    int m_GameOverSessionAttempts = 0;
    int m_GameWonSessionAttempts = 0;
    bool m_IsFirstAttempt = true;
    float m_Timer = 0;
};

}  // namespace MirvaneSDKSlim
