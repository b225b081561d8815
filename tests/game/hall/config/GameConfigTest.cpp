/*
 * Checks the tuning from three sides: broken copies of the assets must be refused, the shipped
 * values must be playable, and the formulas built on them must give results worked out by hand.
 * The refusal tests edit an asset's JSON, dump it and parse it again before reading. The formula
 * tests change the shared GameConfig through m_Play or fill a local data object, put counts into
 * Prefs or StorageManager where a formula reads them, and move m_WallClock where time matters.
 */
#include "game/hall/config/GameConfig.h"

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/storage/Prefs.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/collectables/AnimationData.h"
#include "support/EngineTest.h"

#include <climits>

using namespace engine;

namespace {

class GameConfigTest : protected WithWallClock, public EngineTest {
protected:
    GameConfigTest() : WithWallClock(1'700'000'000) { Install(); }

    // m_Play below is bound through this reference, so the two must stay declared in this order.
    GameConfig& m_Config = *GameConfig::Instance();
    GamePlayVariablesEditor& m_Play = m_Config.GamePlay;
};

/// The value with the member at a dotted path replaced, or removed for an empty text.
Json edited(const Json& i_Json, std::string_view i_Path, std::string_view i_Value)
{
    // Without a dot, find() gives npos and key is the whole path, which marks the last step. For
    // "Input.Joystick.Radius" key is "Input", and "Joystick.Radius" goes to the next call on that
    // member.
    const std::string_view key = i_Path.substr(0, i_Path.find('.'));
    Json result = Json::Object();
    // The named member is left out here and added after the others, so it moves to the end of its
    // object. A key that was not there is simply added, which is how "Input.Joystik" puts in an
    // unknown one.
    for (const Json& member : i_Json.Members())
        if (member.Key() != key)
            result.Set(member.Key(), member);
    if (key != i_Path)
        result.Set(key, edited(i_Json[key], i_Path.substr(key.size() + 1), i_Value));
    else if (!i_Value.empty())
        result.Set(key, Json::Parse(i_Value));
    return result;
}

// Feeds an edited copy of the asset to i_Read and expects a DataError that names the file and the
// key. An exception of another type is not caught here and fails the test on its own.
template <class Read>
void expectRefused(std::string_view i_Asset, std::string_view i_Path, std::string_view i_Value, Read i_Read)
{
    const std::string text = edited(Assets::LoadJson(i_Asset), i_Path, i_Value).Dump();
    try {
        // The name given to Parse heads the message, so a bad Input.Joystick.Radius must be
        // reported as "File: Input.Joystick.Radius:" and so on.
        i_Read(Json::Parse(text, "File"));
        ADD_FAILURE() << i_Path << " was accepted";
    } catch (const DataError& error) {
        // A removed Default is reported at the object that lacks it: "SendAnim.Default" is
        // expected as "SendAnim". A path that only passes through Default, such as the DelayCurve
        // one, is expected in full.
        const std::string_view place = i_Path.ends_with(".Default") ? i_Path.substr(0, i_Path.rfind('.')) : i_Path;
        EXPECT_TRUE(std::string_view(error.what()).starts_with("File: " + std::string(place) + ":")) << error.what();
    }
}

TEST_F(GameConfigTest, ABrokenRuleIsRefusedWithItsFileAndKey)
{
    // Each case changes a single key of an otherwise shipped asset, so the refusal can be put down
    // to that key. An empty text removes the key instead of replacing it.
    const std::pair<const char*, const char*> cases[] = {
        {"Input.Joystik", "{}"},
        {"Input.Joystick.Radius", "\"wide\""},
        {"GamePlay.GlobalMap.Currency.Cash.Value", "[0, 5, 25, 100]"},
        {"GamePlay.GlobalMap.Currency.Coupon.Value", "[5, 1]"},
        {"GamePlay.GlobalMap.Currency.Cash.Threshold", "[0, 1, 2, 3, 4, 5, 6, 7, 8]"},
        {"GamePlay.GlobalMap.Unlock.UnlockPrice", "[10, 20]"},
        {"GamePlay.GlobalMap.Unlock.UnlockPrice", "[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0]"},
        {"GamePlay.GlobalMap.Food.Customers.Probability", ""},
        {"GamePlay.GlobalMap.Currency", ""},
        {"GamePlay.Level4.Economy.IncomePrice.MaxLevel", "0"},
        {"GamePlay.Level5.Data.Speeds", "[1]"},
        {"GamePlay.UpgradeMachine.UpgradeValue", "[]"},
        {"HUD.CollectableData", "{}"},
        {"HUD.EarnObject.EarnObjectUIAnimData.Default", ""},
        {"Levels", ""},
    };
    // Each read goes into a temporary GameConfig, so whatever was taken in before the refusal
    // never reaches the shared instance.
    for (const auto& [path, value] : cases)
        expectRefused(GameConfig::k_Asset, path, value, [](const Json& i_Json) { GameConfig().Read(i_Json); });
    for (const char* path : {"SendAnim.Default", "ReceiveAnim.Default", "EarnMessageAnim.Default",
                             "SendAnim.Default.BurstAnimMode.DelayCurve"})
        expectRefused("config/AnimationData.json", path, "", sdk::AnimationData::Read);
}

TEST_F(GameConfigTest, TheShippedTuningCanBePlayed)
{
    const auto initial = [&](sdk::eCollectableType i_Type) {
        return m_Config.HUD.CollectableData.at(i_Type).InitialValue;
    };
    // The starting cash and coins must cover the first unlock and the first line, both at index 0.
    EXPECT_GE(initial(sdk::eCollectableType::Cash), m_Play.GlobalMap.Unlock.UnlockPrice[0]);
    EXPECT_GE(initial(sdk::eCollectableType::Coin1), m_Play.LineOrQuadPrice(0, false));
    EXPECT_GT(m_Play.GlobalMap.Customers.Queue.DistanceBetweenCustomers,
              m_Play.GlobalMap.Customers.Move.StopDistance.y);
    EXPECT_GT(m_Play.Fever.FeverLerp, 0.1f);
    // std::ranges::min needs at least one element; the refusal of an empty UpgradeValue, checked
    // above, keeps this call valid.
    EXPECT_GE(std::ranges::min(m_Play.UpgradeMachine.UpgradeValue), 2);
    for (const TimeRewardData& reward : m_Config.Shop.TimeReward.TimeRewards)
        EXPECT_LT(reward.CooldownToActivate, 3600);
    EXPECT_EQ(m_Play.Level6.Data.Data.size(), 10u);
    EXPECT_FALSE(sdk::GameSettings::Instance()->AdsMediation.MAXSDKKey.empty());
}

TEST_F(GameConfigTest, DebugToolsStayOutOfAReleaseBuild)
{
    m_Config.Debug.m_DebugMode = true;
    // The builder fails the test as soon as the tool is instantiated, even though m_DebugMode is
    // on.
    m_Config.Debug.AdsDebugButtonsCorvel = Template("Tool", [](SceneObject*) { FAIL(); });
    m_Config.Debug.InitOnGameManagerAwakeEvent();
    m_Config.AdsMediation.SetForceUseDummyAdsOnDevice(true);
    EXPECT_FALSE(m_Config.AdsMediation.UseDummyAdsOnDevice());
}

TEST_F(GameConfigTest, AmountsSplitIntoTheLargestDenominationAllowed)
{
    CashData cash;
    cash.Value = {1, 5, 10, 50};
    cash.Threshold = {0, 20, 100, 500};
    // Takes one denomination at a time until nothing is left, asking again for each remainder. The
    // loop ends only because every value is above zero.
    const auto split = [&](int i_Amount, bool i_UsesThresholds) {
        std::map<int, int> counts;
        while (i_Amount > 0) {
            const int value = cash.GetValue(cash.GetValueId(i_Amount, i_UsesThresholds));
            ++counts[value];
            i_Amount -= value;
        }
        return counts;
    };
    // Without thresholds the largest value that fits is taken: 67 gives 50, 17 gives 10, 7 gives
    // 5, and 2 gives two ones.
    EXPECT_EQ(split(67, false), (std::map<int, int>{{50, 1}, {10, 1}, {5, 1}, {1, 2}}));
    // A value is allowed only from its threshold up. 67 is under the 100 that 10 needs, so fives
    // are taken while at least 20 remains: ten of them leave 17, which goes out in ones.
    EXPECT_EQ(split(67, true), (std::map<int, int>{{5, 10}, {1, 17}}));
    // A single threshold of 80 is above the amount of 60, so the choice falls back to the largest
    // value that fits, 50 at index 3.
    cash.Threshold = {80};
    EXPECT_EQ(cash.GetValueId(60, true), 3) << "below every threshold, none applies";
}

TEST_F(GameConfigTest, TheHallGrowsWithItsUnlocks)
{
    IncomeData income{.DefaultIncome = 2, .IncreaseIncomePeriod = 3, .IncreaseValue = 4};
    const auto& spawning = m_Play.GlobalMap.CustomersSpawning;
    // The columns are unlocks, counter queue, customers, income and ad break reward. Income grows
    // by 4 for every 3 full unlocks: 7 unlocks give 2 + 2 * 4 = 10, and 25 give 2 + 8 * 4 = 34.
    // The queue stays at 10 however many unlocks follow.
    const std::array<int, 5> cases[] = {{0, 3, 10, 2, 10}, {7, 10, 17, 10, 30}, {25, 10, 30, 34, 90}};
    for (const auto& expected : cases) {
        Prefs::SetInt("UnlockedAmount", expected[0]);
        EXPECT_EQ(expected, (std::array{expected[0], spawning.MaxCounterQueueAmount(), spawning.MaxCustomersAmount(),
                                        income.Income(), m_Play.AdBreak.AddBreakReward()}));
    }
    // A period of zero means no growth, even with 25 unlocks still stored; dividing by it would be
    // undefined.
    income.IncreaseIncomePeriod = 0;
    EXPECT_EQ(income.Income(), 2);
}

TEST_F(GameConfigTest, EachBoostRunOutMakesTheNextLongerAndStrongerAndADamagedCountCountsNone)
{
    const BoostParameters& boost = m_Play.Boost;
    // Two counted boosts raise the value from 2 to 2.4 and the duration from 45 to 55. A stored
    // -100 gives the same results as 0.
    const std::array<float, 5> cases[] = {{0, 2, 45, 2, 45}, {2, 2.4f, 55, 2.4f, 55}, {-100, 2, 45, 2, 45}};
    for (const auto& expected : cases) {
        Prefs::SetInt("SpeedBoostWatchedAmount", static_cast<int>(expected[0]));
        Prefs::SetInt("IncomeBoostWatchedAmount", static_cast<int>(expected[0]));
        const std::array actual{expected[0], boost.SpeedBoostValue(), boost.SpeedBoostDuration(),
                                boost.IncomeBoostValue(), boost.IncomeBoostDuration()};
        // Index 0 is the input itself, so the comparison starts at 1. The values are compared one
        // by one because 2.4 need not come out bit for bit the same.
        for (size_t i = 1; i < actual.size(); ++i)
            EXPECT_FLOAT_EQ(actual[i], expected[i]) << "after " << expected[0] << " boosts, value " << i;
        EXPECT_EQ(boost.SpeedBoostWatchedAmount(), std::max(static_cast<int>(expected[0]), 0));
    }
}

TEST_F(GameConfigTest, PricesClimbRoundToEvenAndSaturate)
{
    PriceData& price = m_Play.Level2.Economy.IncomePrice;
    price = {Curve::Linear(), 10, 1000, 10};
    // Up to level 10 the price runs along the curve: level 5 is 10 + 990 * 0.5 = 505. Past it,
    // each level adds another 1000, so 11 costs 2000 and 13 costs 4000, and a result beyond int
    // stops at INT_MAX.
    for (const auto& [level, expected] :
         {std::pair{0, 10}, {5, 505}, {10, 1000}, {11, 2000}, {13, 4000}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(price.Value(level), expected) << level;

    // 505 * 2.5 is 1262.5, a tie that goes to the even 1262. At level 1,000,000 the product is
    // about 2.5 billion, more than an int holds, so it must saturate after the multiplier too.
    m_Play.Level2.Misc.PricesMultiplier = 2.5f;
    sdk::StorageManager::Instance()->SetCurentIncomeLevel(5);
    EXPECT_EQ(m_Play.Level2.Economy.CurrentIncomePrice(), 1262);
    sdk::StorageManager::Instance()->SetCurentIncomeLevel(1'000'000);
    EXPECT_EQ(m_Play.Level2.Economy.CurrentIncomePrice(), INT_MAX);

    // A freshly built object, so the changes made to m_Play above do not touch these figures.
    const GamePlayVariablesEditor defaults;
    EXPECT_EQ(defaults.LineOrQuadPrice(3, false), 16);
    EXPECT_EQ(defaults.LineOrQuadPrice(3, true), 500'000);
    EXPECT_EQ(defaults.IncomePrice(4), 1800);
    EXPECT_EQ(defaults.IncomePrice(INT_MAX), INT_MAX);
}

TEST_F(GameConfigTest, LineTablesAreGeneratedAlongTheirRanges)
{
    PendulumTable& table = m_Play.Level2.Data;
    table.Amount = 3;
    table.ColorGradient = Gradient::Between(c_BLACK, c_WHITE);
    table.AudioClips.assign(3, AudioClip::Load("ui/click"));
    // With three entries on a linear curve, entry 1 lies halfway and entry 2 at the end: speed (4
    // + 2) / 2 = 3 and length 2. The speed range runs downwards, which must work as well.
    table.SpeedCurve = table.LengthCurve = Curve::Linear();
    table.SpeedRange = {4, 2};
    table.LengthRange = {1, 2};
    table.generate();
    ASSERT_EQ(table.Data.size(), 3u);
    EXPECT_FLOAT_EQ(table.Data[1].Speed(), 3);
    EXPECT_FLOAT_EQ(table.Data[1].Color().r, 0.5f);
    EXPECT_FLOAT_EQ(table.Data[2].LineLength(), 2);

    Project::Level3Namespace::LineData logo;
    logo.K = 3;
    logo.M = 2;
    logo.generate(2, 1);
    // Distance 10 and angle 36.87 degrees belong to a right triangle with sides 8 and 6.
    EXPECT_NEAR(logo.Distance(), 10, 1e-4);
    EXPECT_NEAR(logo.Angle(), 36.87, 0.01);
}

TEST_F(GameConfigTest, TheRewardTimerFollowsTheWallClock)
{
    TimeRewardParameters ladder{{{.CooldownToActivate = 60}}};
    EXPECT_EQ(ladder.Cooldown(), 60);
    // A started second still counts: 60 - 25.9 = 34.1 is shown as 35.
    m_WallClock += 25.9;
    EXPECT_EQ(ladder.Cooldown(), 35);
    // A clock set back to before the start restarts the countdown at 60 instead of lengthening it.
    // The 40 read 20.5 seconds later shows that the start itself was moved.
    m_WallClock -= 3600;
    EXPECT_EQ(ladder.Cooldown(), 60);
    m_WallClock += 20.5;
    EXPECT_EQ(ladder.Cooldown(), 40);
    ladder.CompleteTimer();
    EXPECT_LT(ladder.Cooldown(), 0);

    // An unreadable stored time also restarts the countdown. Reading it stores the new start,
    // since 61 seconds later the next read gives -1.
    Prefs::SetString("TimeRewardCooldown", "soon");
    EXPECT_EQ(ladder.Cooldown(), 60);
    m_WallClock += 61;
    EXPECT_EQ(ladder.Cooldown(), -1);
    // The ladder has one entry, so both ids are out of range and yield a reward with a cooldown of
    // 10, not the ladder's 60.
    for (const int id : {1, -1}) {
        ladder.SetActiveTimeRewardId(id);
        EXPECT_EQ(ladder.ActiveReward().CooldownToActivate, 10);
    }
}

TEST_F(GameConfigTest, ASoundNeverRepeatsAtOnce)
{
    SFXDataCategory sound;
    sound.Clips.resize(2);
    const SFXData* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        const SFXData* next = &sound.GetRandomClip();
        // std::exchange hands back the previous clip while storing the new one. The first round
        // compares with null, and with two clips the later draws have to alternate.
        EXPECT_NE(std::exchange(last, next), next);
    }
}

}  // namespace
