/*
 * Works out the tuning that depends on the player's progress. Boosts grow with counts kept in
 * storage, the gift waits on a stored timer, and the ad break reward follows the number of
 * unlocks.
 */
#include "game/hall/config/FeatureParameters.h"

#include "engine/base/Json.h"
#include "framework/core/storage/Stored.h"
#include "game/hall/config/StoredTimer.h"
#include "game/hall/unlocks/UnlockManager.h"

namespace {

// The strings are storage keys: renaming one cuts it off from the value already saved.
const sdk::Stored<int> c_INCOME_BOOSTS{"IncomeBoostWatchedAmount"};
const sdk::Stored<int> c_SPEED_BOOSTS{"SpeedBoostWatchedAmount"};
constexpr StoredTimer c_GIFT_TIMER{"FlyingGiftCooldown"};
constexpr int c_UNLOCKS_PER_REWARD_STEP = 3;
constexpr int c_REWARD_STEP = 10;

// Growth is linear and has no upper limit. With the default income tuning, 3 finished boosts give
// a value of 2 + 0.2 * 3 = 2.6 and a duration of 45 + 5 * 3 = 60 seconds.
float grown(float i_Initial, float i_Increment, int i_BoostsUsed)
{
    return i_Initial + i_Increment * static_cast<float>(i_BoostsUsed);
}

}  // namespace

void FlyingGiftParameters::InitNewTimer()
{
    c_GIFT_TIMER.Start();
}

int FlyingGiftParameters::Cooldown() const
{
    // The timer is started without a length, so a changed TotalCooldown also applies to a wait
    // that has already begun.
    return c_GIFT_TIMER.SecondsLeft(TotalCooldown);
}

// A damaged count below none would offer a boost that ends before it starts, for a ticket or a video; the next one
// run out is then the first.
int BoostParameters::IncomeBoostWatchedAmount() const
{
    return std::max(c_INCOME_BOOSTS(), 0);
}

int BoostParameters::SpeedBoostWatchedAmount() const
{
    return std::max(c_SPEED_BOOSTS(), 0);
}

void BoostParameters::SetIncomeBoostWatchedAmount(int i_Amount)
{
    c_INCOME_BOOSTS.Set(i_Amount);
}

void BoostParameters::SetSpeedBoostWatchedAmount(int i_Amount)
{
    c_SPEED_BOOSTS.Set(i_Amount);
}

float BoostParameters::IncomeBoostValue() const
{
    return grown(IncomeBoostInitialValue, IncomeBoostValueIncrement, IncomeBoostWatchedAmount());
}

float BoostParameters::IncomeBoostDuration() const
{
    return grown(IncomeBoostIntialDuration, IncomeBoostDurationIncrement, IncomeBoostWatchedAmount());
}

float BoostParameters::SpeedBoostValue() const
{
    return grown(SpeedBoostInitialValue, SpeedBoostValueIncrement, SpeedBoostWatchedAmount());
}

float BoostParameters::SpeedBoostDuration() const
{
    return grown(SpeedBoostInitialDuration, SpeedBoostDurationIncrement, SpeedBoostWatchedAmount());
}

int UpgradeMachineParameters::GetUpgradeValue(int i_Id) const
{
    // With entries 10, 20, 30 an id of -1 gives 10, 1 gives 20 and 7 gives 30. The list must not
    // be empty, or the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; Check ensures this.
    return UpgradeValue[std::clamp(i_Id, 0, static_cast<int>(UpgradeValue.size()) - 1)];
}

void UpgradeMachineParameters::Check(const engine::Json& i_Json) const
{
    // The test for emptiness has to come first, because the minimum of an empty range is
    // undefined.
    i_Json.Expect(!UpgradeValue.empty() && std::ranges::min(UpgradeValue) > 0, "UpgradeValue",
                  "must have at least one entry, and all above 0");
}

int AdBreakParameters::AddBreakReward() const
{
    // The division drops the remainder: 0 to 2 unlocks pay 10, 3 to 5 pay 20, and 7 pay (2 + 1) *
    // 10 = 30.
    return engine::SaturatingMultiply(UnlockManager::UnlockedAmount() / c_UNLOCKS_PER_REWARD_STEP + 1, c_REWARD_STEP);
}
