#pragma once

#include "engine/base/Describe.h"

#include <string>

namespace MirvaneSDKSlim {

/// Decides whether a finished level is followed by an interstitial: after so many won or lost levels, or whenever the
/// cooldown is over. A counted one that meets the cooldown, or finds no ad, waits for a later level.
class InterstitialHandler {
public:
    /// The names are the placements of the requests.
    enum class eInterstitialType { on_win, on_lose, time_based, on_launch, debug };
    BOOST_DESCRIBE_NESTED_ENUM(eInterstitialType, on_win, on_lose, time_based, on_launch, debug)

    void TryShowInterstitial(eInterstitialType i_InterstitialType, bool i_WonLevel);

    // Only on_win and on_lose have a counter: the levels still to go. A negative one is refilled when read.
    int GetInterstitialCounter(eInterstitialType i_Type);
    void SetInterstitialCounter(eInterstitialType i_Type, int i_Value);
    void DecreaseInterstitialCounter(eInterstitialType i_Type);
    static bool IsInterstitialRemoteCounterPositive(eInterstitialType i_Type);

    int InterstitialLevelFailedCounter() { return GetInterstitialCounter(eInterstitialType::on_lose); }
    void SetInterstitialLevelFailedCounter(int i_Value) { SetInterstitialCounter(eInterstitialType::on_lose, i_Value); }
    int InterstitialLevelCompleteCounter() { return GetInterstitialCounter(eInterstitialType::on_win); }
    void SetInterstitialLevelCompleteCounter(int i_Value)
    {
        SetInterstitialCounter(eInterstitialType::on_win, i_Value);
    }
    static bool IsInterstitialRemoteLevelFailedCounterPositive()
    {
        return IsInterstitialRemoteCounterPositive(eInterstitialType::on_lose);
    }
    static bool IsInterstitialRemoteLevelCompletedCounterPositive()
    {
        return IsInterstitialRemoteCounterPositive(eInterstitialType::on_win);
    }
    /// The placement of a time-based interstitial: that of the outcome of the level.
    std::string m_LevelFinishedPlacement() const;

    static int CurrentLevel();
    static bool IsInterstitialRemotelyEnabled();
    static int InterstitialMinLevel();
    /// Seconds after an interstitial before the next may come, and those of them that are left.
    static int InterstitialCoolDown();
    static int InterstitialCoolDownCounter();
    static bool IsInterstitialCoolDownSatisfied() { return InterstitialCoolDownCounter() <= 0; }

private:
    static constexpr int k_LabelWidth = 320;  ///< Of the inspector's labels.
    static constexpr int c_REFILL = -1;

    int* counterOf(eInterstitialType i_Type);
    void countLevel(eInterstitialType i_Type);
    static bool canShowNow();
    void show(eInterstitialType i_Type) const;

    int m_InterstitialLevelFailedCounter = c_REFILL;
    int m_InterstitialLevelCompleteCounter = c_REFILL;
    bool m_IsInterstitialPendingToShow = false;
    eInterstitialType m_PendingInterstitialType = eInterstitialType::on_win;
    bool m_WonLevel = false;
};

}  // namespace MirvaneSDKSlim
