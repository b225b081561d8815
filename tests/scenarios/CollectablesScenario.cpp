/*
 * Follows earned money until it is stored: icons that fly to a counter, pickups that lie on the
 * hall's floor, and the message cards that announce an earning. The tests drive the game with
 * script commands, call its managers for what they need at an exact moment, and read the outcome
 * from stored preferences or from positions in the scene. The hard cases are a restart and a
 * resize while value is still in the air, since nothing may be lost, doubled or landed in the
 * wrong place.
 */
#include "driver/HallQueries.h"
#include "driver/Touching.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/collectables/CollectableEarnMessage.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "framework/presentation/collectables/CollectableUI.h"
#include "framework/presentation/collectables/CollectableUpdater.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/currency/Payouts.h"
#include "support/Scenario.h"

#include <set>

using namespace engine;
using namespace sdk;
using enum eCollectableType;

namespace {

class CollectablesScenario : public Scenario {
protected:
    /// Each pickup that has come to rest more than that far from the player: its currency, its value, and where it
    /// lies, to the centimetre.
    static std::multiset<std::tuple<bool, int, long, long, long>> pickupsApart(float i_Distance)
    {
        // A multiset, because two pickups of the same value may round to the same spot and must
        // then both be found. Whole centimetres let positions be compared for equality after they
        // have been stored and loaded.
        std::multiset<std::tuple<bool, int, long, long, long>> found;
        for (const CurrencyItem* pickup : driver::PickupsOnFloor()) {
            const Vec3 at = pickup->Owner()->Position();
            // A pickup that still moves is not kinematic yet. Its position depends on the moment
            // it is read, so it is left out.
            if (driver::DistanceToPlayer(at) > i_Distance && pickup->Get<Rigidbody>()->IsKinematic())
                found.emplace(dynamic_cast<const CouponItem*>(pickup) != nullptr, pickup->Value(),
                              std::lround(at.x * 100), std::lround(at.y * 100), std::lround(at.z * 100));
        }
        return found;
    }
};

TEST_F(CollectablesScenario, QuittingInMidFlightLosesNothing)
{
    Do("set Cash 0\nset Coin1 0\nstart");
    for (const eCollectableType type : {Cash, Coin1})  // The second one's counter is hidden in the hall.
        CollectableManager::Instance()->SendCollectables(type, 500, eCollectableSendAnimType::Default, {200, 300, 0},
                                                         true);
    // After 0.15 seconds the icons are still on their way, so the restart itself has to see to it
    // that the rest is credited. Both amounts began at 0 and must come to the full 500.
    Do("wait 0.15\nrestart");
    EXPECT_EQ(Stored("Cash").AsInt(), 500);
    EXPECT_EQ(Stored("Coin1").AsInt(), 500);
}

// The player starts again by the door, and may take what lies there as the hall comes back.
TEST_F(CollectablesScenario, MoneyOnTheFloorLiesWhereItWasAfterARestartAndMoneyInTheAirIsThrownAgain)
{
    constexpr float c_PLAYERS_REACH = 3;
    constexpr Vec3 c_CORNER{-8, 2, -3};
    Do("set IsFirstLaunch 0\nset UnlockedAmount 14\nset TutorialStep 4\nplay hall\nwalk Counter/Pad\nwait 20\n"
       "play hall\nwait 4");
    const auto lying = pickupsApart(0);
    // With only a few pickups on the floor the comparison after the restart would prove little.
    ASSERT_GT(lying.size(), 20u);
    // Coupons worth 17 are thrown 0.2 seconds before the restart, so they are in the air when the
    // game quits and belong to no resting pickup in the list above.
    hall::PayCoupons(17, c_CORNER);
    Do("wait 0.2\nrestart\nstart\nwait 4");

    const auto after = pickupsApart(c_PLAYERS_REACH);
    int compared = 0;
    for (const auto& pickup : lying) {
        const auto [isCoupon, value, x, y, z] = pickup;
        // Back from centimetres to metres: an x of -800 is -8.
        const Vec3 at = Vec3(x, y, z) / 100.f;
        // The second list holds only what lies more than 3 metres from the player, so a pickup is
        // looked for only beyond 3.1; the extra tenth keeps rounding to centimetres from deciding
        // a case at the edge. The player's place is the one after the restart in both lookups.
        // Pickups near the corner are left to the sum below.
        if (driver::DistanceToPlayer(at) > c_PLAYERS_REACH + 0.1f && distance(at, c_CORNER) > c_PLAYERS_REACH) {
            EXPECT_TRUE(after.contains(pickup)) << x << ", " << z;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
    // Coupons thrown again need not come to rest on the same spots, so the corner is judged by the
    // sum of its coupons and not by single pickups. Other money there counts as 0. If 30 lay there
    // before, 47 must lie there now.
    const auto couponsInTheCorner = [&](const auto& i_Pickups) {
        int sum = 0;
        for (const auto& [isCoupon, value, x, y, z] : i_Pickups)
            sum += isCoupon && distance(Vec3(x, y, z) / 100.f, c_CORNER) < c_PLAYERS_REACH ? value : 0;
        return sum;
    };
    EXPECT_EQ(couponsInTheCorner(after), couponsInTheCorner(lying) + 17);
}

TEST_F(CollectablesScenario, AnEarnMessageThatWouldCoverAnotherShowsNoCard)
{
    Do("set IsFirstLaunch 0\nset TutorialStep 4\nstart\nplay hall");
    const auto show = [](float i_X) {
        CollectableManager::Instance()->ShowEarnMessage(Cash, 5, eCollectableEarnMessageAnimType::Default, {i_X, 1, 5});
    };
    const auto cardsShown = [] {
        // The rounding makes the keys comparable with literals: a position near 0.1 becomes 1 /
        // 10, which is the same float as 0.1f.
        std::map<float, bool> shown;
        for (const auto& message : Scenes::FindAll<CollectableEarnMessage>())
            shown[std::round(message->Owner()->Position().x * 10) / 10] =
                message->Owner()->FindDescendant("Card")->IsActiveSelf();
        return shown;
    };
    show(0);
    Do("wait 0.05");
    // This message stands a tenth of a unit from the first one, so its card would cover that
    // one's, while the next at 4 has room. The message object itself still exists; only its card
    // is off.
    show(0.1f);
    show(4);
    Do("wait 0.05");
    EXPECT_EQ(cardsShown(), (std::map<float, bool>{{0.f, true}, {0.1f, false}, {4.f, true}}));

    Do("wait 2");
    show(0.1f);
    Do("wait 0.05");
    EXPECT_EQ(cardsShown(), (std::map<float, bool>{{0.1f, true}})) << "a spot is free again once its message is gone";
}

TEST_F(CollectablesScenario, RewardsLandOnTheirCounterAlsoWhenTheWindowIsResizedWhileTheyFly)
{
    Do("set IsFirstLaunch 0\nset TutorialStep 4\nset Cash 0\nstart\nplay hall\ntap Shop Button\nclock 600\nwait 1");
    const RectTransform& counter = *CollectableManager::Instance()->DefaultCollectableTarget(Cash)->MoveTarget();
    std::vector<float> misses;
    // However the test ends, it stops listening, for the game credits what is still in the air as it quits, and the
    // size is put back for the next test.
    struct Watch {
        // The listener keeps its own share of this flag, so it can still read it once the test's
        // locals are gone. It must do so before anything else, because it holds the list of misses
        // and the counter by reference.
        std::shared_ptr<bool> IsOn = std::make_shared<bool>(true);
        Vec2Int Size = Screen::Size();
        ~Watch()
        {
            *IsOn = false;
            Screen::SetSize(Size);
        }
    } watch;
    // An icon credits its value before it goes back to the pool, so the closest one to the counter is the one landing.
    StorageManager::OnCollectableAmountChanged.Add(
        {CollectableManager::Instance(), [&, isOn = watch.IsOn](eCollectableType, int, int) {
             if (!*isOn)
                 return;
             // Starting at infinity makes a credit with no active icon on the screen count as a
             // miss.
             float miss = INFINITY;
             for (const CollectableUI* icon : Scenes::FindAll<CollectableUI>())
                 if (icon->Owner()->IsActive())
                     miss = std::min(miss, distance(*driver::ScreenPosition(*icon->Owner()),
                                                    *driver::ScreenPosition(*counter.Owner())));
             misses.push_back(miss);
         }});

    Do("tap Get Button\nwait 0.25");
    // A quarter of a second after the tap the icons are in flight. The new size moves the counter
    // on the screen, so an icon that kept to its first goal would land beside it.
    Screen::SetSize({768, 1024});
    Do("wait 2");
    *watch.IsOn = false;
    EXPECT_EQ(Stored("Cash").AsInt(), 25);
    // If the listener had heard nothing, the loop below would pass without checking a single
    // landing.
    ASSERT_FALSE(misses.empty());
    for (const float miss : misses)
        EXPECT_LT(miss, 1) << "pixels from the counter";
}

}  // namespace
