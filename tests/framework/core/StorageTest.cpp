/*
 * Checks what the storage layer writes to the saved preferences and which events it raises on the
 * way. Most tests change an amount through the manager and then read the raw preference by its
 * key, which pins down the key names as well as the values. The last test runs the remote
 * configuration through several starts that share only the saved preferences.
 */
#include "engine/scene/Time.h"
#include "framework/core/storage/FirebaseRemoteConfig.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "support/EngineTest.h"

#include <climits>
#include <gmock/gmock.h>

using namespace engine;
using namespace sdk;
using enum eCollectableType;

namespace {

class StorageTest : public EngineTest {
protected:
    StorageManager& m_Storage = *StorageManager::Instance();
};

TEST_F(StorageTest, ACurrencyStartsAtItsTunedValueAndAnnouncesEachChange)
{
    GameConfig::Instance()->HUD.CollectableData[Coin1].InitialValue = 80;
    // Without an entry the amount starts at -1, so adding 5 gives 4. Coin1 starts at 80 and drops
    // to 50, and only that change is also announced as a change of coins.
    GameConfig::Instance()->HUD.CollectableData.erase(Cash);
    std::vector<std::string> heard;
    StorageManager::OnCollectableAmountChanged.Add([&](eCollectableType i_Type, int i_Change, int i_Result) {
        heard.push_back(fmt::format("{} {} {}", EnumName(i_Type), i_Change, i_Result));
    });
    StorageManager::OnCoinsAmountChanged.Add([&](int i_Coins) { heard.push_back(std::to_string(i_Coins)); });

    m_Storage.SubtractCollectable(Coin1, 30);
    m_Storage.AddCollectable(Cash, 5);
    EXPECT_THAT(heard, testing::ElementsAre("Coin1 -30 50", "50", "Cash 5 4"));
}

TEST_F(StorageTest, SumsStopAtTheEndsOfTheRange)
{
    m_Storage.SetCollectable(Cash, INT_MAX - 1);
    m_Storage.AddCollectable(Cash, 10);
    EXPECT_EQ(Prefs::GetInt("Cash"), INT_MAX);
    m_Storage.SetCollectable(Cash, -10);
    // The true result of -10 - 2147483647 lies below the smallest int, so the sum stops there
    // instead of wrapping round.
    m_Storage.SubtractCollectable(Cash, INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Cash"), INT_MIN);
}

TEST_F(StorageTest, EachLevelHasItsOwnCoinAndUpgrades)
{
    // Levels 0 and 7 have no coin of their own and fall back on Coin1. The loop ends on level 7,
    // which is why the upgrade keys below end in 7.
    for (const auto& [level, key] : {std::pair{0, "Coin1"}, {1, "Coin1"}, {2, "Coin2"}, {6, "Coin6"}, {7, "Coin1"}}) {
        m_Storage.SetCurrentLevel(level);
        m_Storage.SetCoinsAmount(100 + level);
        EXPECT_EQ(Prefs::GetInt(key), 100 + level);
    }
    m_Storage.IncrementCurentProgressionLevel();
    m_Storage.IncrementCurentIncomeLevel();
    m_Storage.SetCurentConvertLevel(5);
    // One step leads to 2 here but to 1 for the income, because progression counts from 1 and
    // income from 0.
    EXPECT_EQ(Prefs::GetInt("ProgressionLevel_7"), 2);
    EXPECT_EQ(Prefs::GetInt("IncomeLevel_7"), 1);
    EXPECT_EQ(Prefs::GetInt("ConvertLevel_7"), 5);

    GameConfig::Instance()->HUD.IsUseCollectables = false;
    m_Storage.SetCoinsAmount(3);
    EXPECT_EQ(Prefs::GetInt("CoinsAmount"), 3);
}

TEST_F(StorageTest, AnyRiseOfAttemptsCountsOnceAndTheCooldownRunsOnRealTime)
{
    // A jump from 0 to 3 is one attempt, and the fall back to 0 adds none.
    m_Storage.SetGameOverSessionAttempts(3);
    m_Storage.SetGameOverSessionAttempts(0);
    EXPECT_EQ(m_Storage.TotalAttempts(), 1);

    Time::SetScale(0);
    // The counter loses one for each full second, so 2.9 seconds take it from 3 to 1. It then
    // stops at 0.
    m_Storage.InterstitialCoolDownCounter = 3;
    Wait(2.9f);
    EXPECT_EQ(m_Storage.InterstitialCoolDownCounter, 1);
    Wait(3);
    EXPECT_EQ(m_Storage.InterstitialCoolDownCounter, 0);
}

TEST_F(StorageTest, SwitchesSurviveUntilABuildWithAnotherMarkerWipesThemOnce)
{
    // Each call stands for a new launch: a fresh configuration that knows only what the
    // preferences hold.
    const auto startWith = [](const char* i_Marker) {
        FirebaseRemoteConfig config;
        config.FlushDeviceConfig = i_Marker;
        config.Awake();
        return config;
    };
    startWith("1").IsAdsEnabled.SetToDefaultValue(false, true);
    EXPECT_FALSE(startWith("1").IsAdsEnabled.Value());
    EXPECT_TRUE(startWith("2").IsAdsEnabled.Value());
    EXPECT_FALSE(Prefs::Has("IsAdsEnabled"));
    EXPECT_TRUE(Prefs::Has("GameLaunchCount"));

    // A stored number other than 0 or 1 reads as switched off.
    Prefs::SetInt("IsRateUsEnabled", 2);
    EXPECT_FALSE(startWith("2").IsRateUsEnabled.Value());
}

}  // namespace
