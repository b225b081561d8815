/*
 * Checks that money is neither lost nor doubled while it is thrown, stored, collected, converted
 * or spent. Most tests compare what is credited (Held) with that plus what lies on the floor
 * (Wealth), so a sum can be checked while pickups are still on their way. Pickups are also kept in
 * Prefs under numbered "FloorPickup_" keys, from which the next start lays them down again. Stored
 * values under test are therefore written before Open, which starts the hall.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hall/HallTest.h"
#include "game/hall/currency/CouponsConverter.h"
#include "game/hall/currency/Payouts.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/unlocks/UnlockManager.h"

#include <limits>

using namespace engine;

namespace {

using MoneyTest = HallTest;

TEST_F(MoneyTest, APickupAtThePlayersFeetIsCreditedOnceAndOnlyWhenItArrives)
{
    Open(0);
    Hold(Currency::Cash, 0);
    // The second round throws the same items again while the first one's delayed calls would still be due.
    for (const int total : {32, 64}) {
        // Thrown right where the player stands, so nothing but the delay before collection keeps
        // the money from being credited.
        hall::PayCash(32, driver::PlayerObject().Position());
        Wait(0.45f);
        // Shortly before the half second from which pickups can be collected, nothing of this
        // round may be credited yet.
        EXPECT_EQ(Held(Currency::Cash), total - 32);
        Wait(1.5f);
        EXPECT_EQ(Wealth<CashItem>(Currency::Cash), total);
        EXPECT_GT(Held(Currency::Cash), total - 32);
    }
    // Time for any late call to fire. A pickup credited twice would take the sum above 64.
    Wait(4);
    EXPECT_EQ(Wealth<CashItem>(Currency::Cash), 64);
}

TEST_F(MoneyTest, PickupsThrownAsTheHallHidesOrWhileItIsHiddenLandOnItsReturn)
{
    Open(0);
    StandAside();
    // The first coupon is in the air when the hall hides, and the five are thrown into the hidden
    // hall. Each sum makes one pickup, hence the two expected below.
    hall::PayCoupons(1, {0, 1.5f, 9});
    Wait(0.2f);
    HideAndReset();
    hall::PayCoupons(5, {0, 1.5f, 9});
    Wait(5);
    ShowHall();
    Wait(4);
    ASSERT_EQ(driver::PickupsOnFloor().size(), 2u);
    // Accepts heights from 0 to 0.3: neither fallen through the floor nor still hanging at the 1.5
    // of the throw.
    for (const CurrencyItem* pickup : driver::PickupsOnFloor())
        EXPECT_NEAR(pickup->Owner()->Position().y, 0.15f, 0.15f);
}

// Half a second after the throw, when the pickups can be collected, they are still high in the air.
TEST_F(MoneyTest, PickupsFallFasterThanGravityAloneAlsoWhenThrownWhileTheHallIsHidden)
{
    constexpr Vec3 c_HIGH{0, 6, 9};
    Open(0);
    StandAside();
    for (const bool isHidden : {false, true}) {
        if (isHidden)
            HideAndReset();
        hall::PayCoupons(3, c_HIGH);
        if (isHidden) {
            // The second spent hidden must not use up any of the fall, so the measuring starts
            // from the hall's return.
            Wait(1);
            ShowHall();
        }
        Wait(0.5f);
        const auto pickups = driver::PickupsOnFloor();
        ASSERT_EQ(pickups.size(), 3u);
        std::vector<float> speeds;
        for (const CurrencyItem* pickup : pickups)
            speeds.push_back(pickup->Get<Rigidbody>()->Velocity().y);
        Wait(0.1f);
        for (size_t i = 0; i < pickups.size(); ++i) {
            // Still above 1, so the change of speed has not been spoilt by a landing.
            EXPECT_GT(pickups[i]->Owner()->Position().y, 1) << isHidden;
            // Gravity alone would change the speed by about -0.98 in this tenth of a second, or
            // -9.8 per second. The pickups must lose more than 1.5.
            EXPECT_LT((pickups[i]->Get<Rigidbody>()->Velocity().y - speeds[i]) / 0.1f, -15) << isHidden;
        }
        Wait(4);
        // Collects this round's pickups, since the next round expects to find exactly its own
        // three.
        for (CurrencyItem* pickup : driver::PickupsOnFloor())
            pickup->OnCollected(&driver::PlayerObject());
        Wait(2);
    }
}

// Hundreds thrown at once from one spot would meet each other in every physics step for seconds. A game ended at any
// moment of the throw still finds the whole pay in the store.
TEST_F(MoneyTest, ALargePayIsStoredWholeAtOnceAndThrownAFewAtATimeWhileTheHallIsShown)
{
    Open(0);
    StandAside();
    Hold(Currency::Coupon, 0);
    // Counts the coupons that are really in the scene, whether in the air or on the floor.
    const auto thrown = [] {
        return std::ranges::count_if(GamePhaseController::Instance()->GlobalMapPhaseRoot()->Children(),
                                     [](const SceneObject* i_Object) { return i_Object->Get<CouponItem>(); });
    };
    // Adds up the worth of the saved pickups, looking up each value by its id. An entry that
    // cannot be read makes value() throw and so fails the test.
    const auto stored = [] {
        int sum = 0;
        for (const auto& [key, value] : Prefs::All())
            if (const auto* text = std::get_if<std::string>(&value); key.starts_with("FloorPickup_") && text)
                sum += Tuning().Currency.Coupon.GetValue(FloorPickups::FromText(*text).value().ValueId);
        return sum;
    };
    hall::PayCoupons(5000, {0, 1.5f, 9});
    // Checked before a single frame has passed: the whole sum is stored although only a few
    // pickups exist.
    EXPECT_EQ(stored(), 5000);
    EXPECT_LT(thrown(), 10);
    Frames(3);
    const auto early = thrown();
    EXPECT_LT(early, 20);
    HideAndReset();
    Wait(1);
    EXPECT_EQ(thrown(), early) << "none thrown into the hidden hall";
    ShowHall();
    Wait(4);
    // The 5000 end up as 50 pickups, 100 apiece on average, and the store still agrees with the
    // floor.
    EXPECT_EQ(thrown(), 50);
    EXPECT_EQ(Wealth<CouponItem>(Currency::Coupon), 5000);
    EXPECT_EQ(stored(), 5000);
}

TEST_F(MoneyTest, TheConverterTakesCouponsOnlyForWhatItHasThrown)
{
    Tuning().CouponsConverter.RequiredCoupons = 5;
    Open(0);
    Hold(Currency::Cash, 0);
    Hold(Currency::Coupon, 54);
    StandOn("Converter/Pad");
    // Three conversions at 5 coupons each: 54 - 15 = 39. Stepping aside then must stop the taking,
    // and the three cash are what these 15 coupons bought.
    ASSERT_TRUE(WaitFor([] { return Held(Currency::Coupon) == 39; }, 5));
    StandAside();
    Wait(3);
    EXPECT_EQ(Held(Currency::Coupon), 39);
    EXPECT_EQ(Wealth<CashItem>(Currency::Cash), 3);

    StandOn("Converter/Pad");
    // Seven more conversions take 35 of the 39 coupons and bring the cash to 3 + 7 = 10. The 4
    // left are fewer than one conversion needs.
    Wait(6);
    EXPECT_EQ(Held(Currency::Coupon), 4);
    EXPECT_EQ(Wealth<CashItem>(Currency::Cash), 10);

    // Too few to buy anything: the ring does not even fill.
    StandAside();
    Frames(3);
    StandOn("Converter/Pad");
    const Image* ring = Object("Converter/Pad").Get<CouponsConverterPanel>()->m_FillImage;
    EXPECT_FALSE(WaitFor([&] { return ring->FillAmount() > 0; }, 1));
}

TEST_F(MoneyTest, APurchaseIsPaidInPartsAndOpensItsGateThroughAReset)
{
    Tuning().Unlock.UnlockPrice[4] = 10;
    Open(4);
    EXPECT_EQ(Object("Unlock Text").Get<Text>()->GetText(), "UNLOCK 4/5");
    Hold(Currency::Cash, 4);
    StandOn("Machine 2/For Purchase Root/Unlock Panel");
    Wait(3);
    // All 4 held went into the price of 10, and the panel shows the 6 that remain.
    EXPECT_EQ(UnlockManager::PurchaseItemPrice(), 6);
    EXPECT_EQ(Object("Machine 2").GetInChildren<UnlockPanel>()->m_Price->GetText(), "6");

    const SceneObject& gate = Object("Barrier");
    Hold(Currency::Cash, 100);
    // The price is at 0 but the purchase is not yet finished, and the reset falls into this gap.
    // The item must open all the same and the next price take over.
    ASSERT_TRUE(WaitFor([] { return UnlockManager::PurchaseItemPrice() == 0; }, 3));
    HideAndReset();
    Wait(2);
    ShowHall();
    EXPECT_EQ(UnlockManager::UnlockedAmount(), 5);
    EXPECT_EQ(UnlockManager::PurchaseItemPrice(), Tuning().Unlock.UnlockPrice[5]);
    // Of the 100 only the outstanding 6 were taken.
    EXPECT_EQ(Wealth<CashItem>(Currency::Cash), 94);
    EXPECT_FALSE(gate.IsActive());
}

TEST_F(MoneyTest, AStoredPickupIsLaidDownAgainAndWhatCannotBeReadIsLetGo)
{
    using Pickup = FloorPickups::Pickup;
    const Pickup kept{.Currency = Currency::Cash,
                      .ValueId = 1,
                      .Position = {-6, 0.07f, 2},
                      .Rotation = glm::normalize(Quat(0.8f, 0, 0.6f, 0)),
                      .IsAtRest = true};
    Prefs::SetString("FloorPickup_2", FloorPickups::ToText(kept));
    // This text breaks off after the position, the next entry is a number instead of text, and the
    // one after has no number in its key. Each must be removed at the start without disturbing the
    // good one.
    Prefs::SetString("FloorPickup_3", "Cash 1 0 0");
    Prefs::SetInt("FloorPickup_0", 5);
    Prefs::SetString("FloorPickup_x", FloorPickups::ToText(kept));
    // Another key for the same number would come back at every start, however often it is collected.
    Prefs::SetString("FloorPickup_02", FloorPickups::ToText(kept));
    Open(0);
    Hold(Currency::Cash, 0);
    for (const std::string_view gone : {"FloorPickup_0", "FloorPickup_3", "FloorPickup_x", "FloorPickup_02"})
        EXPECT_FALSE(Prefs::Has(gone)) << gone;
    const auto pickups = driver::PickupsOnFloor();
    ASSERT_EQ(pickups.size(), 1u);
    // Value id 1 stands for 3 cash, which is also the amount credited on collection below.
    EXPECT_EQ(pickups[0]->Value(), 3);
    EXPECT_LT(distance(pickups[0]->Owner()->Position(), kept.Position), 0.001f);

    // Number 0 was freed when its unreadable entry was removed, while 2 still belongs to the
    // pickup on the floor.
    hall::PayCoupons(1, {-6, 1, -2});
    EXPECT_TRUE(Prefs::Has("FloorPickup_0")) << "the lowest number that is free";
    pickups[0]->OnCollected(&driver::PlayerObject());
    Wait(2);
    EXPECT_EQ(Held(Currency::Cash), 3);
    // Collecting must delete the stored entry too, or the same cash would be laid down again at
    // the next start.
    EXPECT_FALSE(Prefs::Has("FloorPickup_2"));
}

// Needs no hall, as text is turned into a pickup and back without a scene.
TEST(FloorPickups, ReadsBackWhatItWroteAndNothingElse)
{
    const FloorPickups::Pickup kept{.Currency = sdk::eCollectableType::Coupon,
                                    .ValueId = 3,
                                    .Position = {1.5f, 0.06f, -2.25f},
                                    .Rotation = glm::normalize(Quat(0.8f, 0, 0.6f, 0)),
                                    .IsAtRest = false};
    const auto read = FloorPickups::FromText(FloorPickups::ToText(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Currency, kept.Currency);
    EXPECT_EQ(read->ValueId, 3);
    EXPECT_LT(distance(read->Position, kept.Position), 1e-4f);
    // A quaternion and its negative are the same rotation, so the sign of the product does not
    // matter.
    EXPECT_GT(std::abs(dot(read->Rotation, kept.Rotation)), 0.9999f);
    EXPECT_FALSE(read->IsAtRest);

    // A good line has ten fields: currency, value id, three for the position, four for the
    // rotation and a flag of 0 or 1. The bad ones include an unknown currency, ids outside the
    // range, a position that is not finite or far too large, a rotation of length zero, a flag of
    // 2, a field too many, a decimal comma and a doubled space.
    for (const std::string_view bad :
         {"", "Cash", "Coin1 0 0 0 0 0 0 0 1 1", "Cash -1 0 0 0 0 0 0 1 1", "Cash 4 0 0 0 0 0 0 1 1",
          "Cash 0 nan 0 0 0 0 0 1 1", "Cash 0 1e30 0 0 0 0 0 1 1", "Cash 0 0 0 0 0 0 0 0 1", "Cash 0 0 0 0 0 0 0 1 2",
          "Cash 0 0 0 0 0 0 0 1 1 1", "Cash 0 0,5 0 0 0 0 0 1 1", "Cash  0 0 0 0 0 0 1 1"})
        EXPECT_FALSE(FloorPickups::FromText(bad)) << bad;
}

// What the store holds before the start, and what must be in force after it.
struct Save {
    int Unlocked, Remaining;
    int ExpectedUnlocked, ExpectedRemaining, ExpectedTutorialStep;
};

class RestoreTest : public HallTest, public testing::WithParamInterface<Save> {};

TEST_P(RestoreTest, StoredProgressIsBroughtIntoRange)
{
    Tuning().Unlock.UnlockPrice[0] = 10;
    Tuning().Unlock.UnlockPrice[1] = 60;
    // Written before Open, which stores the unlocked amount itself and starts the hall that reads
    // both.
    Prefs::SetInt("PurchaseItemPrice", GetParam().Remaining);
    Open(GetParam().Unlocked);
    EXPECT_EQ(UnlockManager::UnlockedAmount(), GetParam().ExpectedUnlocked);
    EXPECT_EQ(UnlockManager::PurchaseItemPrice(), GetParam().ExpectedRemaining);
    // Open stored step 0, so an expected 1 means that the start itself moved the tutorial on
    // because something is unlocked.
    EXPECT_EQ(Prefs::GetInt("TutorialStep", 0), GetParam().ExpectedTutorialStep);
}

TEST_F(HallTest, ANegativeStoredAmountIsBroughtToNothing)
{
    // The lowest int has no positive counterpart, so a correction that worked by negating the
    // amount would fail here.
    Prefs::SetInt("Cash", std::numeric_limits<int>::min());
    Prefs::SetInt("Coupon", -5);
    Open(1);
    EXPECT_EQ(Held(Currency::Cash), 0);
    EXPECT_EQ(Held(Currency::Coupon), 0);
}

// With a first price of 10, remainders of -1 and 999 are out of range and go back to 10, while 3
// is kept as partly paid. A remainder of 0 means paid but not opened, so one item opens and the
// next price, 60, applies. An unlocked amount of -2 becomes 0, and 99 stays with nothing left to
// pay.
INSTANTIATE_TEST_SUITE_P(Hall, RestoreTest,
                         testing::Values(Save{0, -1, 0, 10, 0}, Save{0, 3, 0, 3, 0}, Save{0, 0, 1, 60, 1},
                                         Save{-2, 999, 0, 10, 0}, Save{99, 0, 99, 0, 1}));

}  // namespace
