/*
 * Prices upgrades by placing a stored level on a curve between a lowest and a highest price, then
 * scaling the result by the stage's multiplier.
 */
#include "game/hall/config/StageParameters.h"

#include "engine/base/Json.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;
using sdk::StorageManager;

int PriceData::Value(int i_Level) const
{
    // The casts keep the fraction that whole division would drop. MaxLevel must be above 0 here,
    // which Check demands.
    const float climbed = PriceCurve.Evaluate(static_cast<float>(i_Level) / static_cast<float>(MaxLevel));
    const int price = RoundToInt(Lerp(static_cast<float>(MinPrice), static_cast<float>(MaxPrice), climbed));
    // The factor is 1 at MaxLevel, so the price does not jump there: with a MaxLevel of 10, level
    // 11 costs twice the price worked out above and level 12 three times.
    return i_Level > MaxLevel ? SaturatingMultiply(price, i_Level - MaxLevel + 1) : price;
}

void PriceData::Check(const Json& i_Json) const
{
    i_Json.Expect(MaxLevel > 0, "MaxLevel", "must be above 0");
    i_Json.Expect(!PriceCurve.Keys().empty(), "PriceCurve", "must have keys");
}

float StageSpeed::FeverModeSpeedScaler() const
{
    return GameConfig::Instance()->GamePlay.Boost.SpeedBoostValue();
}

int EconomyParameters::CurrentAddLinePrice() const
{
    return scaled(AddLinePrice.Value(StorageManager::Instance()->GetCurentProgressionLevel()));
}

int EconomyParameters::CurrentIncomePrice() const
{
    return scaled(IncomePrice.Value(StorageManager::Instance()->GetCurentIncomeLevel()));
}

int EconomyParameters::CurrentConvertPrice() const
{
    return scaled(ConvertPrice.Value(StorageManager::Instance()->GetCurentConvertLevel()));
}

int EconomyParameters::CurrentNextLevelPrice() const
{
    return scaled(NextLevelPrice);
}

int EconomyParameters::scaled(int i_Price) const
{
    return RoundToInt(m_Stage.PricesMultiplier * static_cast<float>(i_Price));
}
