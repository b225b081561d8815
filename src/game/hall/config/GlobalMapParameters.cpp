/*
 * Turns the hall's tuning into the numbers the game asks for, and checks that tuning against its
 * Json. Limits and pay are computed from the current unlock count at each call, so nothing here
 * has to be refreshed after an unlock. Denominations are chosen by scanning ascending lists, an
 * order that the Check functions enforce. Gameplay values draw from Random::Game, while animation
 * clips draw from Random::Decoration.
 */
#include "game/hall/config/GlobalMapParameters.h"

#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/hall/unlocks/UnlockManager.h"

#include <span>

using namespace engine;

namespace {

// Each grows by one for every unlock, from the first number up to the second.
constexpr Vec2Int c_COUNTER_QUEUE{3, 10};
constexpr Vec2Int c_CUSTOMERS{10, 30};

int growWithHall(Vec2Int i_Range)
{
    // With 4 unlocks the queue limit is 3 + 4 = 7 and the customer limit 14.
    return std::min(SaturatingAdd(UnlockManager::UnlockedAmount(), i_Range.x), i_Range.y);
}

// Gives the index of the last step that does not exceed the amount: for steps 1, 5, 10 and amount
// 7 that is 1. Empty steps, or an amount below all of them, give nullopt. The steps must ascend,
// since the scan from the top stops at its first match.
std::optional<int> lastWithin(std::span<const int> i_Steps, int i_Amount)
{
    for (int i = static_cast<int>(i_Steps.size()) - 1; i >= 0; --i)
        if (i_Amount >= i_Steps[i])
            return i;
    return std::nullopt;
}

bool isAscending(const std::vector<int>& i_Values)
{
    // Searches for a neighbour pair that fails to rise, so equal values are refused too. Lists of
    // no or one value pass.
    return std::ranges::adjacent_find(i_Values, std::greater_equal()) == i_Values.end();
}

void expectKeys(const Json& i_Json, const Curve& i_Curve, std::string_view i_Key)
{
    i_Json.Expect(!i_Curve.Keys().empty(), i_Key, "must have keys");
}

}  // namespace

int IncomeData::Income() const
{
    // Whole steps only: with 5 unlocks, a period of 2, a default of 10 and an increase of 3,
    // income is 10 + 2 * 3 = 16. The 64-bit type keeps the product from overflowing before
    // Saturate narrows it.
    const int64_t steps =
        IncreaseIncomePeriod != 0 ? int64_t{UnlockManager::UnlockedAmount()} / IncreaseIncomePeriod : 0;
    return Saturate(DefaultIncome + steps * IncreaseValue);
}

int IncomeData::DrawPay() const
{
    // The 1 is added before rounding, so a factor of 0 still pays 1; a factor of 0.5 on an income
    // of 16 pays 9.
    return RoundToInt(Probability.Evaluate(Random::Game().Value()) * static_cast<float>(Income()) + 1);
}

void IncomeData::Check(const Json& i_Json) const
{
    expectKeys(i_Json, Probability, "Probability");
}

int CustomersSpawningData::MaxCounterQueueAmount() const
{
    return growWithHall(c_COUNTER_QUEUE);
}

int CustomersSpawningData::MaxCustomersAmount() const
{
    return growWithHall(c_CUSTOMERS);
}

float CustomersSpawningData::SpawnPeriod() const
{
    return Random::Game().Range(SpawnPeriodRange);
}

void CustomersSpawningData::Check(const Json& i_Json) const
{
    expectKeys(i_Json, SpawnProbability, "SpawnProbability");
}

int AnimationsData::RandomStandClip() const
{
    return Random::Decoration().Pick(StandAnimationClips);
}

int AnimationsData::RandomWalkClip() const
{
    return Random::Decoration().Pick(WalkAnimationClips);
}

int AnimationsData::RandomRunClip() const
{
    return Random::Decoration().Pick(RunAnimationClips);
}

int AnimationsData::RandomPlayClip() const
{
    return Random::Decoration().Pick(PlayAnimationClips);
}

void AnimationsData::Check(const Json& i_Json) const
{
    // Each list feeds one of the random clip functions, which need something to pick from.
    constexpr std::string_view k_Rule = "must not be empty";
    i_Json.Expect(!RunAnimationClips.empty(), "RunAnimationClips", k_Rule);
    i_Json.Expect(!StandAnimationClips.empty(), "StandAnimationClips", k_Rule);
    i_Json.Expect(!WalkAnimationClips.empty(), "WalkAnimationClips", k_Rule);
    i_Json.Expect(!PlayAnimationClips.empty(), "PlayAnimationClips", k_Rule);
}

float ArcadeMachineData::AddIncomePeriod() const
{
    return Random::Game().Range(AddIncomePeriodRange);
}

float ArcadeMachineData::PlayMePeriod() const
{
    return Random::Game().Range(PlayMePeriodRange);
}

void ArcadeMachineData::Check(const Json& i_Json) const
{
    // Extra entries are accepted; only a shortage is refused.
    i_Json.Expect(std::ssize(DefaultIncome) >= c_MACHINE_COUNT, "DefaultIncome",
                  "must have an entry for every machine");
}

void CouponsConverterData::Check(const Json& i_Json) const
{
    i_Json.Expect(RequiredCoupons > 0, "RequiredCoupons", "must be above 0");
    i_Json.Expect(DelayMaxAmount > 0, "DelayMaxAmount", "must be above 0");
    expectKeys(i_Json, DelayCurve, "DelayCurve");
}

void DenominationData::Check(const Json& i_Json) const
{
    // The empty test must come first, as front() needs an element. A positive first value in an
    // ascending list makes the rest positive.
    i_Json.Expect(!Value.empty() && Value.front() > 0 && isAscending(Value), "Value", "must be positive and ascending");
}

int CouponData::GetValueId(int i_Price) const
{
    // For values 1, 5, 10 a price of 7 gives id 1. The result is an index into Value, not an
    // amount.
    return lastWithin(Value, i_Price).value_or(0);
}

int CashData::GetValueId(int i_Price, bool i_UseThreshould) const
{
    std::span allowed(Value);
    // Thresholds cap the choice by position. With values 1, 5, 10 and thresholds 0, 20, 100, a
    // price of 50 reaches threshold 1, so only 1 and 5 are allowed and the id is 1; without
    // thresholds it would be 2. If lastWithin finds no threshold, the whole of Value stays
    // allowed.
    if (const auto largest = lastWithin(Threshold, i_Price); largest && i_UseThreshould)
        allowed = allowed.first(std::min<size_t>(*largest + 1, allowed.size()));
    return lastWithin(allowed, i_Price).value_or(0);
}

void CashData::Check(const Json& i_Json) const
{
    // This Check hides the base one, so the rules for Value apply only through this call.
    DenominationData::Check(i_Json);
    i_Json.Expect(isAscending(Threshold) && Threshold.size() <= Value.size(), "Threshold",
                  "must be ascending, and no longer than Value");
}

void CommonData::Check(const Json& i_Json) const
{
    expectKeys(i_Json, CollectCurve, "CollectCurve");
}

float CustomersData::EmojiData::AngryEmojiPeriod() const
{
    return Random::Game().Range(AngryEmojiPeriodRange);
}

void UnlockData::Check(const Json& i_Json) const
{
    // The count is tested first because ranges::min needs a list that is not empty.
    i_Json.Expect(std::ssize(UnlockPrice) >= c_UNLOCK_COUNT && std::ranges::min(UnlockPrice) >= 1, "UnlockPrice",
                  "must have a price of at least 1 for every unlock");
    i_Json.Expect(MaxSpawnAmount > 0, "MaxSpawnAmount", "must be above 0");
    i_Json.Expect(IncreaseValuePeriod > 0, "IncreaseValuePeriod", "must be above 0");
    expectKeys(i_Json, JumpScaleDown, "JumpScaleDown");
    expectKeys(i_Json, JumpCurve, "JumpCurve");
}

int FoodData::CustomersData::GoEatPeriod() const
{
    // Integer range, so the upper end is never drawn, unlike in EatFoodDuration.
    return Random::Game().Range(GoEatPeriodRange);
}

float FoodData::CustomersData::EatFoodDuration() const
{
    return Random::Game().Range(EatFoodDurationRange);
}
