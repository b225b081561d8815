/*
 * Runs the hall with live customers and follows them from the line at the counter through machines
 * and food to the exit. Tests change the shared tuning to make a visit predictable, open the hall
 * at a chosen tutorial step, and serve customers by standing on the counter's pad. Since customers
 * move in their own time, most tests poll for a state with WaitFor before they act or check.
 * Closing the doors part way keeps newcomers from disturbing the counts.
 */
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/hall/HallServices.h"
#include "game/hall/HallTest.h"
#include "game/hall/counter/Token.h"
#include "game/hall/counter/TokenCounter.h"
#include "game/hall/counter/TokenCounterPanel.h"
#include "game/hall/currency/CouponsConverter.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/food/FoodItem.h"
#include "game/hall/food/FoodTable.h"
#include "game/hall/tutorial/TutorialManager.h"
#include "game/hall/tutorial/TutorialSteps.h"

using namespace engine;

namespace {

// Opening the hall at this step has customers coming without the tutorial being played through
// first.
constexpr int c_AFTER_TUTORIAL = 4;

// The helpers ask the manager anew at each call, so they can be used inside conditions that are
// polled over many frames.
class CustomersTest : public HallTest {
protected:
    static const auto& customers() { return CustomerManager::Instance()->Customers(); }
    static CustomerQueue* counterLine() { return CustomerManager::Instance()->CounterQueueHandler()->Queue(); }
    static bool isAnyone(eCustomerState i_State)
    {
        return std::ranges::count(customers(), i_State, &Customer::State) > 0;
    }
    // A spawn probability of 0 throughout stops new arrivals. Customers who are already in the
    // hall stay and finish their visits, so this can be called in the middle of a test.
    static void closeDoors() { Tuning().CustomersSpawning.SpawnProbability = Curve::Linear(0, 0); }
};

TEST_F(CustomersTest, NobodyComesBeforeTheThirdStepOfTheTutorial)
{
    // Steps count from 0: the stored 1 is the second step, and customers are due from 2 on.
    Open(1, 1);
    Wait(15);
    EXPECT_EQ(driver::CustomerCount(), 0);
}

TEST_F(CustomersTest, SpareTokensServeNobodyAndEachVisitCountsFromNothing)
{
    // Many tokens are in the air when the second one lands.
    Tuning().TokenCounter.GiveTokenPeriod = 0.03f;
    // Equal bounds make two tokens the exact price of being served, so any token beyond the second
    // is a spare one.
    Tuning().Currency.Token.AmountOfTokensPerCustomer = {2, 2};
    Tuning().TokenCounter.Probability = Curve::Linear(0, 0);
    Open(1, c_AFTER_TUTORIAL);
    Hold(Currency::Cash, 0);
    Wait(25);
    ASSERT_EQ(counterLine()->Length(), 4);

    Customer* first = counterLine()->FirstCustomer();
    closeDoors();
    StandOn("Counter/Pad");
    // The player leaves as soon as the line gets shorter, with further tokens still on their way.
    // Three seconds later the line must still hold three, though its first customer is ready to be
    // served.
    ASSERT_TRUE(WaitFor([] { return counterLine()->Length() < 4; }, 3));
    StandAside();
    Wait(3);
    EXPECT_EQ(counterLine()->Length(), 3);
    EXPECT_TRUE(counterLine()->FirstCustomer()->IsActiveState());
    // Cash was set to 0 before, so the 1 found here, held or on the floor, is the pay of a single
    // customer.
    EXPECT_EQ(Wealth<CashItem>(Currency::Cash), 1);

    // With one machine and no stand, it plays once and leaves.
    ASSERT_TRUE(WaitFor([&] { return !first->IsLive(); }));
    EXPECT_EQ(Wealth<CouponItem>(Currency::Coupon), Tuning().ArcadeMachine.DefaultIncome[0]);
    // Customers come from a pool, so the same holder is set up again for a later visit. Tokens
    // left from this one would count towards the next.
    first->TokenHolder()->Initialize();
    EXPECT_EQ(first->TokenHolder()->TokenAmount(), 0);
}

TEST_F(CustomersTest, TheCounterPadRestsAfterEachServedCustomerAndKeepsItsSize)
{
    Open(1, c_AFTER_TUTORIAL);
    // Three are enough to serve two after the doors close and still have one waiting.
    ASSERT_TRUE(WaitFor([] { return counterLine()->Length() >= 3; }));
    closeDoors();
    int served = 0;
    TokenCounter::OnCustomerComplete.Add([&] { ++served; });
    StandOn("Counter/Pad");
    ASSERT_TRUE(WaitFor([&] { return served == 1; }, 30));
    // Stepping off in the midst of the pad's punch, and on again.
    Wait(0.1f);
    StandAside();
    Frames(3);
    StandOn("Counter/Pad");
    ASSERT_TRUE(WaitFor([&] { return served == 2; }, 30));
    // It punches, drains and fills again under the player who stays.
    const Image* ring = Object("Counter/Pad").Get<TokenCounterPanel>()->m_FillImage;
    // Half a second after the second customer the ring must be empty, and within another second
    // full again, though the player has not moved.
    Wait(0.5f);
    EXPECT_EQ(ring->FillAmount(), 0);
    EXPECT_TRUE(WaitFor([&] { return ring->FillAmount() == 1; }, 1));
    // A punch that was cut short and began again from the size it had reached would leave the pad
    // larger or smaller than 1.
    EXPECT_EQ(Object("Counter/Pad").LocalScale(), c_ONE);
}

TEST_F(CustomersTest, TheServeStepPointsAtACustomerWhoIsAlreadyWaiting)
{
    Open(1, 2);
    ASSERT_TRUE(
        WaitFor([] { return counterLine()->FirstCustomer() && counterLine()->FirstCustomer()->IsActiveState(); }));
    // The first customer is ready before this call, so the arrow cannot rely on seeing somebody
    // arrive afterwards.
    CouponsConverter::OnConvert();
    const SceneObject* arrow = Object("ServeCustomersStep").Get<ServeCustomersStep>()->m_ArrowRoot;
    EXPECT_TRUE(arrow->IsActiveSelf());

    StandOn("Counter/Pad");
    ASSERT_TRUE(WaitFor([] { return TutorialManager::Instance()->IsTutorialComplete(); }, 30));
    EXPECT_FALSE(arrow->IsActiveSelf());
}

// A long line stands straight back from its point; furniture in its way would push the last ones aside. Customers
// walk through what only stops the player.
TEST_F(CustomersTest, EveryLineHasSixMetresFreeBehindItsPoint)
{
    constexpr float c_LINE_METRES = 6, c_HALF_WIDTH = 0.3f;
    Open(c_UNLOCK_COUNT, c_AFTER_TUTORIAL);
    for (const auto& line : Scenes::FindAll<CustomerQueue>()) {
        const Vec3 point = line->Owner()->Position();
        for (const auto& box : Scenes::FindAll<BoxCollider>()) {
            // Triggers stop nobody, and boxes with a body of their own are not fixed furniture.
            if (box->m_IsTrigger || box->Get<Rigidbody>() || box->Owner()->GetInParents<NavPassable>())
                continue;
            const Vec3 middle = box->Owner()->Position() + box->m_Center;
            const Vec3 half = box->m_Size / 2.f;
            // Tests for overlap on all three axes with a strip 0.6 wide that runs 6 metres towards
            // negative z. For a point at x = 0, a box 1 metre wide centred at x = 0.7 begins at
            // 0.2 and is in the way; centred at 0.9 it begins at 0.4 and is not.
            const bool isInTheWay = middle.y + half.y > 0 && middle.x - half.x < point.x + c_HALF_WIDTH &&
                                    point.x - c_HALF_WIDTH < middle.x + half.x && middle.z - half.z < point.z &&
                                    point.z - c_LINE_METRES < middle.z + half.z;
            EXPECT_FALSE(isInTheWay) << line->Owner()->Path() << " runs into " << box->Owner()->Path();
        }
    }
}

// The counter's longest line, with the doubled crowd, is longer than the room from its point to the kerb.
TEST_F(CustomersTest, ALongLineTurnsAlongTheKerbWithNobodyStandingInAnother)
{
    constexpr int c_LONGEST_LINE = 20;
    constexpr float c_CLOSEST = 0.6f;
    Open(c_UNLOCK_COUNT, c_AFTER_TUTORIAL);
    // With the doors closed and the player away from the pad, the line consists of the customers
    // made below and nobody is served out of it.
    closeDoors();
    StandAside();
    std::vector<const Customer*> line;
    for (int i = 0; i < c_LONGEST_LINE; ++i) {
        // Takes customers from the pool by hand, so each has to be initialized here. The pause
        // after each one keeps them from starting inside one another.
        auto* customer = hall::TakeFromPool(ePoolType::Customer, Object("Entrance").Position())->Get<Customer>();
        customer->Initialize();
        line.push_back(customer);
        Wait(1.5f);
    }
    Wait(60);

    ASSERT_EQ(counterLine()->Length(), c_LONGEST_LINE);
    for (size_t i = 0; i < line.size(); ++i) {
        // Zero means that the customer has arrived, so the distances below are between people who
        // stand still.
        EXPECT_EQ(line[i]->SecondsOnItsWay(), 0) << i;
        const Vec3 at = line[i]->Owner()->Position();
        for (size_t j = i + 1; j < line.size(); ++j)
            EXPECT_GT(glm::distance(at, line[j]->Owner()->Position()), c_CLOSEST) << i << " and " << j;
    }
}

TEST_F(CustomersTest, OneWhoFindsNoMachineLeaves)
{
    // With nothing unlocked, a served customer has no machine to go to and must head for the exit
    // instead of waiting for one.
    Open(0, c_AFTER_TUTORIAL);
    StandOn("Counter/Pad");
    EXPECT_TRUE(WaitFor([] { return isAnyone(eCustomerState::GoToExit); }));
}

TEST_F(CustomersTest, EveryVisitEndsThoughStagesAreResetInTheMidstOfPlaysMealsAndFlights)
{
    Open(c_UNLOCK_COUNT, c_AFTER_TUTORIAL);
    StandOn("Counter/Pad");
    Wait(45);
    // Each moment catches customers or food in a state that a reset could break: playing while
    // others eat, waiting for food while others walk to a place, and a food item that is the last
    // child of the hall's root.
    const std::function<bool()> moments[]{
        [] { return isAnyone(eCustomerState::WaitInMachine) && isAnyone(eCustomerState::EatFood); },
        [] { return isAnyone(eCustomerState::WaitInFood) && isAnyone(eCustomerState::GoToFoodPlace); },
        [] { return GamePhaseController::Instance()->GlobalMapPhaseRoot()->Children().back()->Get<FoodItem>(); }};
    for (const auto& moment : moments) {
        ASSERT_TRUE(WaitFor(moment));
        HideAndReset();
        Wait(1);
        ShowHall();
        // The manager's list and the customers found in the scene must agree, or the reset has
        // lost somebody or kept one who is gone.
        EXPECT_EQ(std::ssize(customers()), driver::CustomerCount());
    }

    closeDoors();
    // Stepping off and on again gives the pad a fresh start for serving those who are left.
    StandAside();
    Wait(1);
    StandOn("Counter/Pad");
    // One customer stuck since any of the three resets would keep the count above 0 until the time
    // runs out.
    EXPECT_TRUE(WaitFor([] { return driver::CustomerCount() == 0; }, 240));
    // Nobody is left to use them, so food still out of the pool or a place still marked as taken
    // would be lost for later customers.
    EXPECT_TRUE(sdk::PoolManager::Instance()->ActiveObjects.At(ePoolType::FoodItem).List.empty());
    EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<FoodPlace>(), &FoodPlace::IsOccupied));
}

}  // namespace
