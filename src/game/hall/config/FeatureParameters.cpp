#include "game/hall/config/FeatureParameters.h"

#include "engine/base/Json.h"
#include "framework/core/storage/Stored.h"
#include "game/hall/config/StoredTimer.h"
#include "game/hall/unlocks/UnlockManager.h"

namespace {

const sdk::Stored<int> c_INCOME_BOOSTS{"IncomeBoostWatchedAmount"};
const sdk::Stored<int> c_SPEED_BOOSTS{"SpeedBoostWatchedAmount"};
constexpr StoredTimer c_GIFT_TIMER{"FlyingGiftCooldown"};
constexpr int c_UNLOCKS_PER_REWARD_STEP = 3;
constexpr int c_REWARD_STEP = 10;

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
    return c_GIFT_TIMER.SecondsLeft(TotalCooldown);
}

int BoostParameters::IncomeBoostWatchedAmount() const
{
    return c_INCOME_BOOSTS();
}

int BoostParameters::SpeedBoostWatchedAmount() const
{
    return c_SPEED_BOOSTS();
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
    return grown(IncomeBoostInitialValue, IncomeBoostValueIncrement, c_INCOME_BOOSTS());
}

float BoostParameters::IncomeBoostDuration() const
{
    return grown(IncomeBoostIntialDuration, IncomeBoostDurationIncrement, c_INCOME_BOOSTS());
}

float BoostParameters::SpeedBoostValue() const
{
    return grown(SpeedBoostInitialValue, SpeedBoostValueIncrement, c_SPEED_BOOSTS());
}

float BoostParameters::SpeedBoostDuration() const
{
    return grown(SpeedBoostInitialDuration, SpeedBoostDurationIncrement, c_SPEED_BOOSTS());
}

int UpgradeMachineParameters::GetUpgradeValue(int i_Id) const
{
    return UpgradeValue[std::clamp(i_Id, 0, static_cast<int>(UpgradeValue.size()) - 1)];
}

void UpgradeMachineParameters::Check(const engine::Json& i_Json) const
{
    i_Json.Expect(!UpgradeValue.empty() && std::ranges::min(UpgradeValue) > 0, "UpgradeValue",
                  "must have at least one entry, and all above 0");
}

int AdBreakParameters::AddBreakReward() const
{
    return engine::SaturatingMultiply(UnlockManager::UnlockedAmount() / c_UNLOCKS_PER_REWARD_STEP + 1, c_REWARD_STEP);
}
