#pragma once

#include <vector>

struct TimeRewardData {
    enum class eType { Ticket, Cash };

    int Id = 0;
    eType Type = eType::Ticket;
    int Value = 0;
    int CooldownToActivate = 0;  ///< Seconds to wait before it can be claimed.
};

/// The day's ladder of free rewards. Its progress is in the preference store.
struct TimeRewardParameters {
    std::vector<TimeRewardData> TimeRewards;

    int ActiveTimeRewardId() const;
    void SetActiveTimeRewardId(int i_Id);
    /// The day of the year of the last reset; -1 for never.
    int LastDay() const;
    void SetLastDay(int i_Day);

    /// The next to claim; past the ladder's end, 10 cash after 10 s.
    TimeRewardData ActiveReward() const;
    /// Seconds still to wait; 0 or less means claimable.
    int Cooldown() const;

    void DailyReset();
    void InitNewTimer();
    /// Makes the active reward claimable until the next timer starts.
    void CompleteTimer();
};

struct ShopParameters {
    TimeRewardParameters TimeReward;
};
