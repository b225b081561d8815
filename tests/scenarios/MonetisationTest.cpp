/*
 * Plays through purchases, rewarded videos, gifts, ad breaks, banners and promotions by sending
 * script lines to a running game, then compares the stored values and the objects on screen with
 * what a player should find. A shared fixture turns common steps into such scripts, and the tests
 * add their own waits, touches and listeners. Settings that must hold from the first frame are
 * written before the game starts. Tests that end the game abruptly do it in a child process, so
 * the parent can start again from what the child left on disk. Many waits are tuned to fall just
 * before or after a moment the game acts on.
 */
#include "driver/SceneQueries.h"
#include "driver/Touching.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GameConfig.h"
#include "platform/device/LocalDevice.h"
#include "services/monetisation/purchases/iAPManager.h"
#include "services/monetisation/skins/PurchaseSkinButtonHandler.h"
#include "services/monetisation/skins/SkinSelector.h"
#include "support/Scenario.h"

#include <csignal>

using namespace engine;

namespace {

class Monetisation : public Scenario {
protected:
    explicit Monetisation(const app::Options& i_Options = {}) : Scenario(i_Options) {}

    /// Past the gift, and late enough for videos to have loaded.
    void Start(int i_Tickets = 0)
    {
        // The balances go in before the start, so a test can count from known values: Start(3) and
        // then the Tickets10 card leaves 3 + 5 = 8 tickets.
        Do(fmt::format("set IsFirstLaunch 0\nset AdTicket {}\nset Cash 0\nstart\nwait 18", i_Tickets));
    }
    void OpenShop() { Do("tap Shop Button/Button\nwait 0.6"); }
    void CloseShop() { Do("tap Safe Area/Close Button\nwait 0.5"); }
    // Sets no values, unlike Start, so whatever a test reads afterwards has survived in storage.
    // Tests that must listen during the start send the two commands separately.
    void Restart() { Do("restart\nstart\nwait 1"); }

    /// Scrolls the card into view and presses its button.
    void Press(const std::string& i_Card)
    {
        SceneObject& button = driver::RequireObject(i_Card + "/Buy Button");
        // A card further down the shelves cannot be tapped until it is in view. The card must sit
        // inside a ScrollView, because the result is used without a check.
        button.GetInParents<ScrollView>()->Reveal(*button.Get<RectTransform>());
        Do("wait 0.1\ntap " + i_Card + "/Buy Button\nwait 0.5");
    }
    void Buy(const std::string& i_Card)
    {
        // Counts on the payment sheet coming up. After "store approve" or "store decline" the
        // purchase is settled without the sheet, and tests use Press alone.
        Press(i_Card);
        Do("tap Pay Button\nwait 0.5");
    }

    // A key that was never stored reads as 0, so tests can expect 0 for grants that were not made.
    int Number(const std::string& i_Key) { return Stored(i_Key).IsNull() ? 0 : Stored(i_Key).AsInt(); }
    std::string TextOf(const std::string& i_Name) { return Do("find " + i_Name)["text"].AsText(); }
    static bool Shows(std::string_view i_Name)
    {
        const SceneObject* object = driver::FindObject(i_Name);
        // An object that does not exist and one that is inactive give the same answer, false.
        return object && object->IsActive();
    }
    // Stricter than Shows: a button can be active and still be out of reach, as the shop's buttons
    // are while a video plays over them.
    static bool CanPress(std::string_view i_Name) { return driver::CanPress(driver::FindObject(i_Name)); }
    static bool IsMusicMuted() { return driver::RequireObject("SoundManager/Music").Get<AudioSource>()->IsMuted(); }
};

struct Sale {
    std::string Card;
    std::string Price;
    // Final stored values after the purchase, not amounts granted, counted from a start with three
    // tickets and no cash. Keys left out keep the defaults of the test below.
    std::map<std::string, int> Stores;
};

class EachProduct : public Monetisation, public testing::WithParamInterface<Sale> {};

TEST_P(EachProduct, IsSoldAtItsPriceAndItsGrantOutlivesARestart)
{
    const auto& [card, price, stores] = GetParam();
    // Three tickets to begin with tell a grant that adds to the balance from one that overwrites
    // it.
    Start(3);
    OpenShop();
    EXPECT_EQ(driver::RequireObject(card).FindDescendant("Price")->Get<Text>()->GetText(), price);
    Buy(card);
    // The values are compared after this, so a grant that was made in memory but not stored fails.
    Restart();
    OpenShop();

    // What a sale must leave untouched is checked along with what it grants. For SpecialOffer the
    // map becomes AdTicket 23 and RemovedAds 1, and the other four stay at 0, so an extra cash
    // bonus would fail.
    std::map<std::string, int> expected{{"AdTicket", 3},         {"Cash", 0},
                                        {"RemovedAds", 0},       {"IsX2CashIAP", 0},
                                        {"IsX2CustomersIAP", 0}, {"IsSkinPurchased_Boss", 0}};
    for (const auto& [key, value] : stores)
        expected[key] = value;
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Number(key), value) << key;
    // The card that removes ads must be gone after any sale that includes the removal, such as
    // GrowthOffer, and still be there after the others.
    EXPECT_EQ(Shows("NoAdsSimple"), expected["RemovedAds"] == 0);
}

// Ticket packs add to the three at the start: 3 + 5, 3 + 20, 3 + 40. The endless pack ends at
// exactly 1,000,000,000, so it sets the balance. The card names become the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shop, EachProduct,
    testing::Values(Sale{"Tickets10", "$0.99", {{"AdTicket", 8}}}, Sale{"Tickets20", "$2.99", {{"AdTicket", 23}}},
                    Sale{"Tickets30", "$4.99", {{"AdTicket", 43}}},
                    Sale{"TicketsInfinite", "$19.99", {{"AdTicket", 1'000'000'000}}},
                    Sale{"NoAdsSimple", "$2.99", {{"RemovedAds", 1}}},
                    Sale{"GrowthOffer", "$5.99", {{"RemovedAds", 1}, {"IsX2CashIAP", 1}, {"Cash", 1000}}},
                    Sale{"SpecialOffer", "$4.49", {{"RemovedAds", 1}, {"AdTicket", 23}}},
                    Sale{"EpicOffer",
                         "$9.99",
                         {{"RemovedAds", 1},
                          {"IsX2CashIAP", 1},
                          {"IsX2CustomersIAP", 1},
                          {"AdTicket", 33},
                          {"IsSkinPurchased_Boss", 1}}},
                    Sale{"SkinWarrio", "$1.99", {{"IsSkinPurchased_Warrio", 1}}},
                    Sale{"SkinMrFries", "$1.99", {{"IsSkinPurchased_MrFries", 1}}},
                    Sale{"SkinDino", "$1.99", {{"IsSkinPurchased_Dino", 1}}}),
    [](const auto& i_Case) { return i_Case.param.Card; });

TEST_F(Monetisation, ADoubleTapOnAStoreFrontsCloseButtonPressesNothingBehindIt)
{
    // The hall's settings button lies under the close button of both.
    Start();
    for (const char* opener : {"Shop Button/Button", "Offers Button/Button"}) {
        Do(fmt::format("tap {}\nwait 1", opener));
        // The position is taken once, before the first tap, because the second tap must land on
        // the same pixel after the store front has begun to close.
        const Vec2 pixel = *driver::ScreenPosition(driver::RequireObject("Safe Area/Close Button"));
        Do(fmt::format("touch down {0} {1}\ntouch up {0} {1}\nwait 0.05\ntouch down {0} {1}\ntouch up {0} {1}\nwait 1",
                       pixel.x, pixel.y));
        // The hall's own screen has to be the only one open. A second tap that got through would
        // have added the settings to this list.
        EXPECT_EQ(Do("screens")["open"].Dump(), R"(["Screen_GlobalMap"])") << opener;
    }
}

TEST_F(Monetisation, ADoubleTapOnTheButtonThatClosesAnAdOrAPaymentPressesNothingBehindIt)
{
    Start();
    OpenShop();
    const auto doubleTap = [&](const char* i_Button) {
        const Vec2 pixel = *driver::ScreenPosition(driver::RequireObject(i_Button));
        Do(fmt::format("touch down {0} {1}\ntouch up {0} {1}\nwait 0.05\ntouch down {0} {1}\ntouch up {0} {1}\nwait 1",
                       pixel.x, pixel.y));
    };

    Do("tap Timer/Video Button\nwait 4");
    // The first tap closes the ad and the second, 0.05 seconds later, falls where the shop's close
    // button is.
    doubleTap("Test Ad/Close Button");
    EXPECT_TRUE(Shows("Screen_ShopIAP")) << "its close button lies over the ad's";

    Press("Tickets10");
    doubleTap("Pay Button");
    // One Tickets10 pack from an empty balance gives 5, so the double tap paid once.
    EXPECT_EQ(Number("AdTicket"), 5);
    EXPECT_FALSE(Shows("Payment Sheet")) << "the endless pack's button lies under the sheet's";
}

TEST_F(Monetisation, ARefusedPurchaseGrantsNothingAndCanBeTriedAgain)
{
    Start();
    std::vector<sdk::ePurchaseFailureReason> reasons;
    // The listener writes to a local vector, so no failure may be reported after the test has
    // returned.
    sdk::iAPManager::OniAPPurchaseFailed.Add([&](const sdk::iAPProduct& i_Product, auto i_Reason) {
        EXPECT_EQ(i_Product.InappType, "tickets");
        reasons.push_back(i_Reason);
    });
    OpenShop();
    Press("Tickets10");
    // Three refusals follow, each from a different cause: the sheet is cancelled, the store
    // declines, the network is off. The order matters, as the reasons are compared in sequence.
    Do("tap Cancel Button\nwait 0.5\nstore decline");
    Press("Tickets10");
    Do("store approve\nnetwork off");
    Press("Tickets10");
    Do("network on");
    // Asking for the product that stands for none must report no failure: the list below still
    // holds three reasons, not four.
    sdk::iAPManager::Instance()->InitiatePurchase(c_NO_PRODUCT);
    Do("wait 1");
    using enum sdk::ePurchaseFailureReason;
    EXPECT_EQ(reasons, (std::vector{UserCancelled, PaymentDeclined, PurchasingUnavailable}));
    // A refused purchase must leave no ledger behind, not even an empty file.
    EXPECT_FALSE(ReadFile(DataFolder::Path() + "/store_ledger.json"));
    EXPECT_EQ(Number("AdTicket"), 0);

    // The store still approves without a sheet, so two presses are two complete purchases, 5 + 5 =
    // 10 tickets.
    Press("Tickets10");
    Press("Tickets10");
    EXPECT_EQ(Number("AdTicket"), 10);
}

TEST_F(Monetisation, APurchaseDeliveredAfterTheNextOneStartedKeepsItsOwnKind)
{
    Start();
    std::vector<std::string> kinds;
    sdk::iAPManager::OniAPPurchaseComplete.Add([&](const sdk::iAPProduct& i_Product) {
        kinds.push_back(i_Product.definition.storeSpecificId + " " + i_Product.InappType);
    });
    OpenShop();
    Press("SkinWarrio");
    // There is no wait between paying for the skin and tapping the tickets, so the skin is
    // delivered when the next purchase has already begun. A kind remembered in one shared place
    // would then be "tickets" for both.
    Do("tap Pay Button\ntap Tickets10/Buy Button\nwait 0.5\ntap Pay Button\nwait 0.5");
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"velvet.comet.skin.warrio skin", "velvet.comet.ad.tickets.x10 tickets"}));
}

// Kills the game at one of two moments of a purchase and counts deliveries over the next two
// starts. The flag picks the moment: false before the grant is saved, true once it is on disk but
// the store has not been told.
class KilledPurchase : public Monetisation {
protected:
    void BuyAndDie(bool i_IsGrantSaved)
    {
        Start();
        OpenShop();
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save
        // anything.
        const auto die = [] { raise(SIGKILL); };
        // When the grant is to be kept, the kill is handed to SaveThen and follows the save.
        // Otherwise the process dies inside the completion event, with the tickets not yet stored.
        if (i_IsGrantSaved)
            sdk::iAPManager::OnPurchaseSuccess.Add([die](const platform::Product&, bool) { Prefs::SaveThen(die); });
        else
            sdk::iAPManager::OniAPPurchaseComplete.Add([die](const sdk::iAPProduct&) { die(); });
        Buy("Tickets20");
    }

    void ExpectOneGrant(bool i_IsGrantSaved)
    {
        Do("set AdTicket 0\nset IsFirstLaunch 0");
        // The purchase runs in a child process. Its memory is lost to this one, and what it wrote
        // to the data folder stays.
        EXPECT_EXIT(BuyAndDie(i_IsGrantSaved), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Number("AdTicket"), i_IsGrantSaved ? 20 : 0);
        // The first start delivers the unfinished purchase once, the second not at all. The
        // balance is 20 both times: a grant already saved is recognised on delivery and not added
        // again, which would make 40.
        for (const int expectedDeliveries : {1, 0}) {
            int deliveries = 0;
            Do("restart");
            // Has to be in place between "restart" and "start", since the delivery comes during
            // the start. The counter lives for one turn of the loop, so the listener is renewed in
            // each.
            sdk::iAPManager::OniAPPurchaseRestoreComplete.Set([&](const sdk::iAPProduct&) { ++deliveries; });
            Do("start\nwait 1");
            EXPECT_EQ(deliveries, expectedDeliveries);
            EXPECT_EQ(Number("AdTicket"), 20);
        }
    }
};

TEST_F(KilledPurchase, BeforeItsGrantIsGrantedAtTheNextStart)
{
    ExpectOneGrant(false);
}

TEST_F(KilledPurchase, BeforeItsConfirmationIsNotGrantedAgain)
{
    ExpectOneGrant(true);
}

TEST_F(Monetisation, OwnedSkinsCanBeWornAndOpeningTheShopKeepsTheChoice)
{
    std::vector<int> chosen;
    // Called again after the restart, so that choices made in the second run are recorded too.
    const auto listen = [&] {
        PurchaseSkinButtonHandler::OnSkinSelected.Add([&](int i_Id) {
            chosen.push_back(i_Id);
            // Storing the announced id exposes a shop that announces a different skin merely by
            // being opened: the stored choice would change and the check after the restart would
            // fail.
            Prefs::SetInt("ActivePlayerSkin", i_Id);
        });
    };
    Start();
    OpenShop();
    listen();
    Buy("SkinDino");
    // This card leads to the epic offer rather than straight to the payment sheet, hence the extra
    // tap on the sale's own button.
    Press("SkinBoss");
    Do("tap Sale/Buy Button\ntap Pay Button\nwait 1");
    EXPECT_FALSE(Shows("Screen_EpicOfferIAP"));
    Press("SkinDefault");
    // One choice may be announced several times in a row. Only neighbours are merged, so 2, 2, 4,
    // 3 becomes 2, 4, 3, while a jump back to an earlier skin would still show.
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    EXPECT_EQ(chosen, (std::vector{2, 4, 3}));

    Restart();
    listen();
    OpenShop();
    CloseShop();
    OpenShop();
    EXPECT_EQ(Number("ActivePlayerSkin"), 3);
    Press("SkinDino");
    EXPECT_EQ(Number("ActivePlayerSkin"), 2);
    EXPECT_EQ(TextOf("SkinDino/Buy Button/Card/Price Plate/Price"), "SELECTED");
}

TEST_F(Monetisation, TheEpicOfferPutsOnItsSkinAlsoWhenBoughtOutsideTheShop)
{
    Start();
    Do("tap Offers Button/Button\nwait 0.6");
    // The full path is needed because the shop has a card named EpicOffer as well.
    Buy("Screen_OffersIAP/Canvas Group/Safe Area/Shelves/Content/EpicOffer");
    EXPECT_EQ(Number("ActivePlayerSkin"), 4);
    const Skin* worn = driver::RequireObject("Player/Skins").Get<SkinSelector>()->ActiveSkin();
    // The skin's id doubles as its place among its siblings, so id 4 must be the child at index 4.
    EXPECT_EQ(worn->Owner()->SiblingIndex(), 4);
    EXPECT_TRUE(worn->Owner()->IsActive());

    Do("tap Screen_OffersIAP/Canvas Group/Safe Area/Close Button\nwait 0.6");
    OpenShop();
    EXPECT_EQ(TextOf("SkinBoss/Buy Button/Card/Price Plate/Price"), "SELECTED");
}

TEST_F(Monetisation, TheGiftPaysOnceEvenWhenTheGameEndsMidFlight)
{
    // Does not use Start, which would mark the first launch as over and skip the gift. The second
    // tap and the early restart both try to make the gift pay twice or in part.
    Do("start\nwait 1\ntap Claim Button\ntap Claim Button\nwait 0.1");
    Restart();
    EXPECT_EQ(Number("AdTicket"), 10);
    EXPECT_FALSE(Shows("AdTicketsInitialOfferScreen"));
}

TEST_F(Monetisation, TheGiftIsNotOfferedAgainAfterTheGameIsKilledAsItsFirstTicketLands)
{
    const auto claimAndDie = [this] {
        Do("start\nwait 1");
        // Cash raises the same event, so the type is checked. The kill waits for the save, which
        // leaves at least one ticket on disk.
        sdk::StorageManager::OnCollectableAmountChanged.Add([](sdk::eCollectableType i_Type, int, int) {
            if (i_Type == sdk::eCollectableType::AdTicket)
                Prefs::SaveThen([] { raise(SIGKILL); });
        });
        // Must be long enough for a ticket to land. If none did, the child would not be killed and
        // the expectation would fail.
        Do("tap Claim Button\nwait 3");
    };
    EXPECT_EXIT(claimAndDie(), testing::KilledBySignal(SIGKILL), "");
    Do("start\nwait 1");
    EXPECT_FALSE(Shows("AdTicketsInitialOfferScreen"));
    EXPECT_GT(Number("AdTicket"), 0);
}

// Claim is a whole script that ends with the tap that claims the reward. Paid is the final balance
// of Currency, with both currencies starting from 0.
struct FlyingReward {
    std::string Name;
    std::string Claim;
    std::string Currency;
    int Paid;
};

class KilledFlight : public Monetisation, public testing::WithParamInterface<FlyingReward> {};

TEST_P(KilledFlight, IsPaidInFullAndOnceAtTheNextStart)
{
    const auto& [name, claim, currency, paid] = GetParam();
    Do("set Cash 0\nset AdTicket 0");
    // As the claim reaches the disk, before its first icon lands.
    EXPECT_EXIT(
        {
            Do(claim);
            Prefs::SaveThen([] { raise(SIGKILL); });
            Do("wait 0.1");
        },
        testing::KilledBySignal(SIGKILL), "");
    // The game has so far run only in the child, so the first turn needs no restart. The second
    // turn shows that a flight made good once is not paid again.
    for (int start = 0; start < 2; ++start) {
        Do(start == 0 ? "start\nwait 1" : "restart\nstart\nwait 1");
        EXPECT_EQ(Number(currency), paid);
        EXPECT_FALSE(Shows("AdTicketsInitialOfferScreen"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Monetisation, KilledFlight,
    testing::Values(FlyingReward{"Gift", "start\nwait 1\ntap Claim Button", "AdTicket", 10},
                    FlyingReward{"LadderRung",
                                 "set IsFirstLaunch 0\nset AdTicket 1\nstart\nwait 1\ntap Shop Button/Button\nwait "
                                 "0.6\ntap Ticket Button\nwait 0.1\ntap Get Button",
                                 "Cash", 25}),
    [](const auto& i_Case) { return i_Case.param.Name; });

TEST_F(Monetisation, AVideoRewardsOnlyWhenWatchedAndItsButtonAlwaysComesBack)
{
    Start();
    OpenShop();
    // Closing the video after 0.2 seconds must bring no reward, yet the music and the button have
    // to return.
    Do("tap Video Button\nwait 0.2");
    EXPECT_TRUE(IsMusicMuted());
    EXPECT_FALSE(CanPress("Tickets10/Buy Button"));
    Do("tap Test Ad/Close Button\nwait 3");
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_TRUE(CanPress("Video Button"));

    // Here an ad is on offer but fails when it is shown, unlike the outages below, where the
    // button must go dead beforehand.
    Do("ads fail\ntap Video Button\nwait 3");
    EXPECT_TRUE(CanPress("Video Button"));
    for (const char* outage : {"ads nofill", "network off"}) {
        Do(fmt::format("{}\nwait 2.5", outage));
        EXPECT_FALSE(CanPress("Video Button")) << outage;
        // Both switches are put back whichever was thrown, so the next outage starts from a
        // working state.
        Do("ads fill\nnetwork on\nwait 2.5");
    }
    EXPECT_FALSE(Shows("Get Button"));

    Do("tap Video Button\nwait 3.2\ntap Test Ad/Close Button\nwait 0.3");
    EXPECT_TRUE(CanPress("Get Button"));
    // Counts the watched video alone: the one closed early and the failed one are not in it.
    EXPECT_EQ(Number("TotalVideosWatched"), 1);
    Do("tap Get Button\nwait 3");
    EXPECT_TRUE(CanPress("Video Button"));
}

TEST_F(Monetisation, ATicketTappedAsTheLadderVideoEndsIsKept)
{
    Start(2);
    OpenShop();
    // The ticket tap follows the ad's close without a wait, when the video has already earned the
    // rung. Spending a ticket as well would leave 1.
    Do("tap Timer/Video Button\nwait 3.2\ntap Test Ad/Close Button\ntap Timer/Ticket Button\nwait 1");
    EXPECT_EQ(Number("AdTicket"), 2) << "the video alone ended the wait";
    EXPECT_TRUE(CanPress("Get Button"));
}

TEST_F(Monetisation, TheLadderPaysEachRungOnceADay)
{
    Start(1);
    OpenShop();
    Do("tap Ticket Button\nwait 0.1\ntap Get Button\nwait 0.1");
    EXPECT_FALSE(Shows("Timer/Ticket Button"));
    EXPECT_TRUE(Fails("tap Get Button"));

    // Moving the clock forward and back again shows that the wait is worked out from the clock:
    // 200 seconds pass the first wait of 180, and taking them back hides the reward again.
    Do("clock 200\nwait 0.1");
    EXPECT_TRUE(Shows("Get Button"));
    Do("clock -200\nwait 0.1");
    EXPECT_FALSE(Shows("Get Button"));

    // Five waits for the five rungs after the one opened by the ticket. Each clock step covers one
    // rung's full wait, so the tap fails if a rung takes longer.
    for (const int wait : {180, 300, 600, 900, 1800})
        Do(fmt::format("clock {}\nwait 1.1\ntap Get Button", wait));
    EXPECT_TRUE(Shows("Return Tomorrow"));
    EXPECT_FALSE(Shows("Time Rewards/Timer"));
    CloseShop();
    // Gives the rewards time to land before they are counted.
    Do("wait 15");
    // The first rung paid 25 and the other five 400 together. The starting ticket was spent, so
    // the 6 tickets also come from the ladder.
    EXPECT_EQ(Number("Cash"), 425);
    EXPECT_EQ(Number("AdTicket"), 6);
    EXPECT_FALSE(Shows("Shop Button/Exclamation Mark"));

    Do("clock 86400\nwait 1.1");
    EXPECT_TRUE(Shows("Shop Button/Exclamation Mark"));
    OpenShop();
    EXPECT_EQ(Number("ActiveTimeRewardId"), 0);
    EXPECT_TRUE(Shows("Time Rewards/Timer"));
}

TEST_F(Monetisation, TheShopOpensAtItsFreeRewardsWhereverItWasLeft)
{
    Start(1);
    OpenShop();
    // Drags the shelves 800 pixels upwards in steps of 100, as a finger would, instead of setting
    // the scroll position directly.
    Do("touch down 270 150");
    for (int y = 250; y <= 950; y += 100)
        Do(fmt::format("touch move 270 {}", y));
    Do("touch up 270 950\nwait 1");
    // Without a real scroll the last check would pass for a shop that never returns to its top.
    ASSERT_FALSE(CanPress("Timer/Ticket Button")) << "the shelves did not scroll";
    // The epic offer comes up over the shop, which stays where it was.
    Press("SkinBoss");
    Do("tap Screen_EpicOfferIAP/Canvas Group/Safe Area/Popup/Close Button\nwait 0.6");
    EXPECT_TRUE(CanPress("SkinBoss/Buy Button"));

    CloseShop();
    OpenShop();
    EXPECT_TRUE(CanPress("Timer/Ticket Button"));
}

TEST_F(Monetisation, AnAdBreakPaysForATicketOrAnInterstitialUntilAdsAreRemoved)
{
    Start(1);
    // With the 18 seconds of Start this is 303 seconds into the game, when the first break is up.
    // A ticket buys off the ad and still earns the 10 cash.
    Do("wait 285\ntap Popup/Ticket Button\nwait 1");
    EXPECT_EQ(Number("Cash"), 10);
    EXPECT_EQ(Number("AdTicket"), 0);

    // Closing the popup instead pays the same 10 but leads to an interstitial after a countdown,
    // which is at 2 after 0.6 seconds. The muted music is the sign that the ad is running.
    Do("wait 240\ntap Popup/Close Button\nwait 0.6");
    EXPECT_EQ(Number("Cash"), 20);
    EXPECT_EQ(TextOf("Disc/Count"), "2");
    Do("wait 2");
    EXPECT_TRUE(IsMusicMuted());
    // 235 seconds after the ad was closed is still too early for the next break.
    Do("wait 30\ntap Test Ad/Close Button\nwait 235");
    EXPECT_FALSE(Shows("Screen_AdBreak"));

    // 250 seconds is more than the 240 that brought the second break, so an unchanged cash of 20
    // and a single interstitial show that none came.
    Do("wait 6\ntap Remove Ads/Button\ntap Pay Button\nwait 250");
    EXPECT_FALSE(Shows("Screen_AdBreak"));
    EXPECT_EQ(Number("Cash"), 20);
    EXPECT_EQ(Number("TotalInterstitialsWatched"), 1);
}

TEST_F(Monetisation, AnAdBreakTakesNoPressThatBeganBeforeThePlayerHadSeenIt)
{
    Start(1);
    sdk::MenuManager& menus = *sdk::MenuManager::Instance();
    // Goes frame by frame to stop on the very first frame of the popup, which a timed wait could
    // overshoot. The limit of 24,000 frames ends the loop if no break comes.
    for (int frame = 0; frame < 400 * 60 && !Shows("Screen_AdBreak"); ++frame)
        m_Driver.Frame();
    ASSERT_TRUE(Shows("Screen_AdBreak"));
    // Where the button is in this frame of its spring, under a finger tapping fast.
    const auto touch = [&](const char* i_Phase) {
        const Vec2 pixel = *driver::ScreenPosition(driver::RequireObject("Popup/Ticket Button"));
        Do(fmt::format("touch {} {} {}", i_Phase, pixel.x, pixel.y));
    };

    touch("down");
    touch("up");
    EXPECT_EQ(Number("AdTicket"), 1) << "tapped as it came up";
    // Second case: the finger goes down while the popup is still springing up and lifts when it is
    // fully open. Both ends of a press must come after the opening.
    Do("wait 0.05");
    touch("down");
    Do("wait 0.5");
    ASSERT_TRUE(menus.IsScreenOpened("Screen_AdBreak"));
    touch("up");
    EXPECT_EQ(Number("AdTicket"), 1) << "pressed as it came up, released once it was open";
    // Closed directly, not through its button, so that no cash is paid and the balances stay
    // comparable for the third case.
    menus.CloseMenuScreen("Screen_AdBreak", false);
    Do("wait 0.5");
    // Pressed while the screen is closed, at the place where its button will be.
    touch("down");
    menus.OpenMenuScreen("Screen_AdBreak");
    Do("wait 0.5");
    touch("up");
    EXPECT_EQ(Number("AdTicket"), 1) << "pressed before it came up";
    EXPECT_EQ(Number("Cash"), 0);

    // The same tap on the settled popup does pay, which proves that the earlier ones were refused
    // for their timing and not for their position.
    touch("down");
    touch("up");
    EXPECT_EQ(Number("AdTicket"), 0);
    EXPECT_EQ(Number("Cash"), 10);
}

TEST_F(Monetisation, TheRatingPromptTakesNoTapUntilItHasComeUp)
{
    Do("set UnlockedAmount 14\nset TutorialStep 4");
    Start();
    Do("play enter 5");
    sdk::GameManager::Instance()->LevelCompleted();
    // A single frame, so that the first tap meets the prompt while it is still moving.
    m_Driver.Frame();
    ASSERT_TRUE(Shows("Rate Us"));
    // Where the button is in this frame of its spring.
    const auto tapLater = [&] {
        // The position is asked for again for the release, since the button may have moved since
        // the press.
        for (const char* phase : {"down", "up"}) {
            const Vec2 pixel = *driver::ScreenPosition(driver::RequireObject("Later Button"));
            Do(fmt::format("touch {} {} {}", phase, pixel.x, pixel.y));
        }
    };

    tapLater();
    EXPECT_TRUE(Shows("Rate Us")) << "tapped as it came up";
    Do("wait 0.5");
    tapLater();
    EXPECT_FALSE(Shows("Rate Us"));
}

TEST_F(Monetisation, ADoubleTapOnTheRatingPromptsAnswersPressesNothingOfTheLevelEndBehindIt)
{
    Do("set UnlockedAmount 14\nset TutorialStep 4");
    Start();
    Do("play enter 5");
    for (const char* answer : {"No Button", "Later Button"}) {
        sdk::GameManager::Instance()->LevelCompleted();
        Do("wait 1");
        ASSERT_TRUE(Shows("Rate Us"));
        const Vec2 pixel = *driver::ScreenPosition(driver::RequireObject(answer));
        Do(fmt::format("touch down {0} {1}\ntouch up {0} {1}\nwait 0.05\ntouch down {0} {1}\ntouch up {0} {1}\nwait 1",
                       pixel.x, pixel.y));
        EXPECT_FALSE(Shows("Rate Us"));
        EXPECT_FALSE(Shows("Test Ad")) << answer << " lies over the video button of the level's end";
        EXPECT_TRUE(Shows("Screen_LevelCompleted"));
        // Clears what would keep the prompt from coming up again and returns to the stage, so the
        // second answer is tried under the same conditions.
        Do("set RateUsLevelsBlackList \"\"\nset IsAllowedToShow 1\ntap No Thanks Button\nwait 5\nplay enter 5");
    }
}

TEST_F(Monetisation, AnAdBreakDueOverTheLevelEndWaitsUntilItsPopUpsAndAdsHaveClosed)
{
    // Level 6 asks for a rating, and the first ad break falls due while the player looks at its end.
    const auto endLevelSix = [this](const char* i_Ads) {
        Do(fmt::format("set UnlockedAmount 14\nset TutorialStep 4\nads {}", i_Ads));
        Start();
        Do("play enter 5");
        sdk::GameManager::Instance()->LevelCompleted();
        // Long enough for the break to fall due while the prompt is still unanswered.
        Do("wait 300");
        EXPECT_TRUE(Shows("Screen_LevelCompleted"));
        EXPECT_TRUE(Shows("Rate Us"));
        EXPECT_FALSE(Shows("Screen_AdBreak"));
        Do("tap Later Button\nwait 1\ntap No Thanks Button\nwait 4");
    };

    // With no ad to show at the level's end, the waiting break comes up as soon as the screens are
    // closed.
    endLevelSix("nofill");
    EXPECT_TRUE(Shows("Screen_AdBreak"));

    Do("restart\nset RateUsLevelsBlackList \"\"");
    // With an ad available, that ad plays first, and the break must not follow on its heels.
    endLevelSix("fill");
    EXPECT_TRUE(Shows("Test Ad"));
    EXPECT_FALSE(Shows("Screen_AdBreak"));
    Do("tap Test Ad/Close Button\nwait 2");
    EXPECT_FALSE(Shows("Screen_AdBreak"));
}

TEST_F(Monetisation, AnAdBreakDueWhileThePaymentSheetIsOpenWaitsUntilItIsAnswered)
{
    Start();
    // The sheet is opened before the break is due, and the 60 seconds then carry the game past
    // that time.
    Do("play hall\nwait 270\ntap No Ads Button/Button\nwait 60");
    EXPECT_FALSE(Shows("Screen_AdBreak")) << "it would come up under the sheet";
    Do("tap Cancel Button\nwait 2");
    EXPECT_TRUE(Shows("Screen_AdBreak"));
}

TEST_F(Monetisation, AnAdBreakDueOnTheWayIntoAMachineWaitsUntilTheStageHasStarted)
{
    Do("set UnlockedAmount 2\nset TutorialStep 4\nset IsInterstitialShown 1");
    Start();
    Do("walk Machine 1/Unlocked Root/Pad");
    // Stops as soon as the screen opens, so that the break armed below falls due during the way in
    // and not after it.
    for (int frame = 0; frame < 60 && !sdk::MenuManager::Instance()->IsScreenOpened("Screen_EnterMachine"); ++frame)
        m_Driver.Frame();
    ASSERT_TRUE(sdk::MenuManager::Instance()->IsScreenOpened("Screen_EnterMachine"));
    // Armed anew, the break falls due while the iris is closing.
    GameConfig::Instance()->GamePlay.AdBreak.AdBreakDuration = 0.2f;
    SceneObject& breaks = driver::RequireObject("AdBreakController");
    // Switching the controller off and on makes it start its wait afresh with the shortened
    // duration.
    breaks.SetActive(false);
    breaks.SetActive(true);

    Do("wait 3");
    EXPECT_TRUE(Shows("Screen_Welcome"));
    EXPECT_FALSE(Shows("Screen_AdBreak"));
    Do("tap Tap To Start Button\nwait 1.5");
    EXPECT_TRUE(Shows("Screen_AdBreak"));
}

TEST_F(Monetisation, ABannerLiftsTheSafeAreaUntilAdsAreRemoved)
{
    // Written before the start, so the banner is already in place when the layout is measured.
    Do("set FlushDeviceConfig \"1\"\nset IsBannerEnabled 1");
    Start();
    const auto bottomOf = [](const char* i_Name) {
        return driver::RequireObject(i_Name).Get<RectTransform>()->ScreenRect(nullptr).Min.y;
    };
    const Rect strip = driver::RequireObject("Test Banner/Strip").Get<RectTransform>()->ScreenRect(nullptr);
    EXPECT_GT(strip.Size.y, 50);
    // The safe area's lower edge must meet the strip's upper edge to within a pixel. Once ads are
    // removed it has to drop back to 0, the bottom of the screen.
    EXPECT_NEAR(bottomOf("Shop Buttons/Safe Area"), strip.Max().y, 1);

    Do("store approve\ntap No Ads Button/Button\nwait 1");
    EXPECT_FALSE(Shows("Test Banner"));
    EXPECT_FALSE(Shows("No Ads Button/Button"));
    EXPECT_NEAR(bottomOf("Shop Buttons/Safe Area"), 0, 1);
}

TEST_F(Monetisation, ThePromotionPlaysFromTheSecondLaunchAndLeadsToTheStore)
{
    Start();
    EXPECT_FALSE(Shows("Cross Promo"));
    Restart();
    const auto* video = driver::RequireObject("Cross Promo").GetInChildren<VideoPlayer>();
    // The sleep gives the player real time to begin, as frames alone may run faster than the video
    // loads: up to 1000 turns of 5 ms, at least 5 seconds in all.
    for (int i = 0; i < 1000 && !video->IsPlaying(); ++i, usleep(5000))
        m_Driver.Frame();
    EXPECT_TRUE(video->IsPlaying());

    Do("tap Panel/Play Button\ntap Cross Promo/Panel/Close Button");
    // The cast to a reference throws if another kind of opener is registered, so the test fails
    // there instead of reading a wrong object.
    const auto& opener = dynamic_cast<platform::LocalAddressOpener&>(Services::Get<platform::AddressOpener>());
    // Exactly one request: pressing Play sends it, and closing the panel adds none.
    EXPECT_EQ(opener.Requests(), std::deque<std::string>{"market://details?id=com.mirvane.sample"});
    EXPECT_FALSE(Shows("Cross Promo"));
}

class WideWindow : public Monetisation {
protected:
    WideWindow() : Monetisation(wide()) {}

    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static app::Options wide()
    {
        app::Options options;
        options.ScreenSize = {1280, 720};
        return options;
    }
};

TEST_F(WideWindow, ThePromotionSlidesInFromTheWindowsEdgeAndStaysBesideTheHall)
{
    Start();
    Restart();
    const auto& panel = *driver::RequireObject("Cross Promo/Panel").Get<RectTransform>();
    const auto leftEdge = [&] { return panel.ScreenRect(nullptr).Min.x; };
    ASSERT_TRUE(panel.Owner()->IsActive());
    // Allows a left edge from 0 to 24 pixels in a window 1280 wide.
    EXPECT_NEAR(leftEdge(), 12, 12) << "it lies at the window's edge, not over the middle of the hall";

    sdk::GameManager::OnLevelLoaded();  // As when a machine's stage is loaded.
    float leftmost = INFINITY;
    // The edge is sampled before each of the 30 frames and the smallest value kept, so the
    // starting point of the slide is caught even though the panel has come back to rest by the
    // end.
    for (int frame = 0; frame < 30; ++frame, m_Driver.Frame())
        leftmost = std::min(leftmost, leftEdge());
    EXPECT_LT(leftmost, -100) << "it slides in from beyond the window's edge";
    EXPECT_NEAR(leftEdge(), 12, 12);
}

}  // namespace
