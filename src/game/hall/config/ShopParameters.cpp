/*
 * Tracks progress along the ladder of timed rewards. The active id, last day and timer are kept in
 * storage under fixed keys, not in the object, so const functions can change them and all
 * instances share them.
 */
#include "game/hall/config/ShopParameters.h"

#include "engine/base/DateTime.h"
#include "framework/core/storage/Stored.h"
#include "game/hall/config/StoredTimer.h"

namespace {

const sdk::Stored<int> c_ACTIVE_ID{"ActiveTimeRewardId"};
const sdk::Stored<int> c_LAST_DAY{"LastDay", -1};
constexpr StoredTimer c_TIMER{"TimeRewardCooldown"};
constexpr TimeRewardData c_PAST_THE_END{.Type = TimeRewardData::eType::Cash, .Value = 10, .CooldownToActivate = 10};

}  // namespace

int TimeRewardParameters::ActiveTimeRewardId() const
{
    return c_ACTIVE_ID();
}

void TimeRewardParameters::SetActiveTimeRewardId(int i_Id)
{
    c_ACTIVE_ID.Set(i_Id);
}

int TimeRewardParameters::LastDay() const
{
    return c_LAST_DAY();
}

void TimeRewardParameters::SetLastDay(int i_Day)
{
    c_LAST_DAY.Set(i_Day);
}

TimeRewardData TimeRewardParameters::ActiveReward() const
{
    const int id = ActiveTimeRewardId();
    // An id outside the ladder, negative or past its end, gets the fallback reward instead of an
    // invalid index.
    return id >= 0 && id < std::ssize(TimeRewards) ? TimeRewards[id] : c_PAST_THE_END;
}

int TimeRewardParameters::Cooldown() const
{
    // The timer learns its duration only here, so changing the active id changes the wait without
    // restarting the timer.
    return c_TIMER.SecondsLeft(ActiveReward().CooldownToActivate);
}

void TimeRewardParameters::DailyReset()
{
    SetActiveTimeRewardId(0);
    SetLastDay(engine::DateTime::Now().Calendar().DayOfYear);
    InitNewTimer();
}

void TimeRewardParameters::InitNewTimer()
{
    c_TIMER.Start();
}

void TimeRewardParameters::CompleteTimer()
{
    c_TIMER.Complete();
}
