/*
 * Builds the column of store buttons and the three screens on which things are sold: the shop, the
 * offers and the epic offer. The first two are scrolling columns made by one template and filled
 * with headings and product cards, top to bottom in the order of the calls. The shop also holds a
 * ladder of timed rewards, whose rungs come from the game's config. The epic offer is a popup that
 * sells a single product.
 */
#include "content/monetisation/StoreFront.h"

#include "content/kit/Kit.h"
#include "content/monetisation/ProductCards.h"
#include "framework/presentation/HoursMinutesTime.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"
#include "services/monetisation/shop/NoAdsButton.h"
#include "services/monetisation/shop/OpenButtons.h"
#include "services/monetisation/shop/ShopScreens.h"
#include "services/monetisation/time_rewards/TimeRewardController.h"
#include "services/monetisation/time_rewards/TimeRewardItem.h"

using namespace engine;

namespace content {
namespace {

// One step of the ladder. Its three looks fill the same box, one for each state, and the item
// holds their roots so that it can show the right one. The icon and the amount hang on the rung
// itself, so they stay whichever look is on.
void addRung(Node i_Row, int i_Index, const TimeRewardData& i_Reward, float i_Width)
{
    // A type other than Ticket counts as cash.
    const auto currency =
        i_Reward.Type == TimeRewardData::eType::Ticket ? sdk::eCollectableType::AdTicket : sdk::eCollectableType::Cash;
    auto* rung = AddBox(i_Row, "Rung " + std::to_string(i_Index), Cell(i_Width, 290))->Add<TimeRewardItem>();
    const auto addLook = [&](const char* i_Name, eHue i_Hue) {
        Image* card = AddCard(rung, i_Name, Whole(), i_Hue);
        card->m_BorderScale = 0.7f;
        return card->Owner();
    };
    rung->m_InactiveRoot = addLook("Locked", eHue::Violet);
    AddIcon(rung->m_InactiveRoot.Get(), "Lock", Bottom(0, 66, 68), "icons/lock");
    rung->m_PurchasedRoot = addLook("Claimed", eHue::Grey);
    AddIcon(rung->m_PurchasedRoot.Get(), "Check", Bottom(0, 66, 80), "icons/check");
    rung->m_ForPurchaseRoot = addLook("Ready", eHue::Yellow);
    // The button is a child of the ready look, so it can be pressed only while that look is shown.
    // It covers the whole rung; the green face is just its picture.
    rung->m_GetButton = AddBareButton(rung->m_ForPurchaseRoot.Get(), "Get Button", Whole());
    Pulse(AddButtonFace(rung->m_GetButton.Get(), "Face", Band(Bottom, 68, 88, 12), {eHue::Green, "GET"}));

    AddIcon(rung, "Collectable Icon", Top(0, -72, 104), CurrencyIcon(currency));
    AddLabel(rung, "Collectable Text", Band(Top, -150, 56, 10), "{0}", c_LABEL.Sized(48));
    rung->m_CollectableSender = AddSender(rung, currency);
}

void addLadder(Node i_Column)
{
    constexpr float c_SPACING = 10;
    Image* panel = AddWell(i_Column, "Time Rewards", Cell(c_SHELF_WIDTH, 500));
    auto* ladder = panel->Owner()->Add<TimeRewardController>();

    // The rungs follow the order of the config, and their names count from 0.
    const std::vector<TimeRewardData>& rewards = GameConfig::Instance()->Shop.TimeReward.TimeRewards;
    SceneObject* row = AddRow(panel, "Rungs", Band(Top, -170, 290, 16), c_SPACING);
    // Each rung gives up one gap from its share of the row. With 4 rewards in a row of 960 it is
    // 960 / 4 - 10 = 230 wide, and 4 * 230 + 3 * 10 = 950 fits. With no rewards the loop does not
    // run, so nothing is divided by zero.
    for (int i = 0; i < std::ssize(rewards); ++i)
        addRung(row, i, rewards[i], SizeOf(row).x / static_cast<float>(rewards.size()) - c_SPACING);

    // The timer and the two notices share this box, so one of the three roots may show at a time.
    // The timer's cells take 310 + 290 + 290 and two gaps of 20, 930 in all.
    const Box footer = Band(Bottom, 95, 130, 24);
    SceneObject* timer = ladder->m_TimerRoot = AddRow(panel, "Timer", footer, 20);
    Text* clock = AddCaption(timer, "Clock", Cell(310, 96), {"icons/clock", "00:00", c_HEADING.Sized(68)});
    ladder->m_HoursMinutesTime = clock->Owner()->Add<MV::Game::UI::HoursMinutesTime>();
    ladder->m_ResetTimerButtonRV =
        AddButton<sdk::ExtendedButton_RV>(timer, "Video Button", Cell(290, 128), {eHue::Blue, "SKIP", "icons/video"});
    ladder->m_ResetTimerWithTicket =
        AddButton(timer, "Ticket Button", Cell(290, 128), {eHue::Orange, "SKIP", "icons/ad_ticket"});
    const TextStyle notice = c_LABEL.Tinted(theme::c_YELLOW);
    ladder->m_ReadyRoot = AddLabel(panel, "Reward Ready", footer, "Your reward is ready!", notice)->Owner();
    ladder->m_ReturnTomorrowRoot = AddLabel(panel, "Return Tomorrow", footer, "Come back tomorrow!", notice)->Owner();
}

void addHeading(Node i_Column, std::string_view i_Text, eHue i_Hue)
{
    // The cell keeps the place in the column and the ribbon lies free inside it. At 150 high and
    // 16 below the middle, the ribbon hangs 11 units out of the cell, towards the shelf that it
    // names.
    AddRibbon(AddBox(i_Column, "Heading", Cell(c_SHELF_WIDTH, 160)), "Title", Middle(0, -16, 760, 150), i_Text, i_Hue);
}

/// A screen over the night sky. Returns the column that scrolls under the counters.
template <class T>
SceneObject* addShelves(Node i_Screens)
{
    // The screen is named after its class, so renaming the class renames the screen.
    SceneObject* body = AddScreen<T>(i_Screens, TypeName(typeid(T)), eBackdrop::Sky).Body;
    SceneObject* column = AddScrollColumn(body, "Shelves", Inset(0, 0, 0, theme::c_TOP_STRIP), 22);
    // It belongs to the body, not to the column, so it stays in place while the shelves scroll.
    AddIconButton(body, "Close Button", TopRight(-90, -90, 130), eHue::Red, "icons/close");
    return column;
}

void addShop(Node i_Screens)
{
    SceneObject* column = addShelves<Screen_ShopIAP>(i_Screens);
    addHeading(column, "FREE REWARDS", eHue::Green);
    addLadder(column);
    addHeading(column, "AD TICKETS", eHue::Blue);
    AddTicketShelf(column);
    addHeading(column, "SKINS", eHue::Pink);
    AddSkinShelf(column);
    addHeading(column, "OFFERS", eHue::Orange);
    AddOfferCards(column);
    AddNoAdsCard(column);
    // An empty cell that leaves room to scroll past the last card.
    AddBox(column, "End", Cell(c_SHELF_WIDTH, 30));
}

void addOffers(Node i_Screens)
{
    SceneObject* column = addShelves<Screen_OffersIAP>(i_Screens);
    addHeading(column, "OFFERS", eHue::Orange);
    // The shop builds these cards as well, so each offer has a card on both screens.
    AddOfferCards(column);
}

void addEpicOffer(Node i_Screens)
{
    SceneObject* body = AddScreen<Screen_EpicOfferIAP>(i_Screens, "Screen_EpicOfferIAP", eBackdrop::Dim).Body;
    SceneObject* popup = AddPopup(body, {.Title = "EPIC OFFER", .Size = {960, 1240}, .Hue = eHue::Orange});
    AddShowpiece(popup, "Boss", Top(0, -370, 400), "shop/skin_boss");
    AddLabel(popup, "Pitch", Band(Top, -640, 90, 70), "Run the hall like a boss!", c_LABEL.Sized(62));
    AddPerks(popup, Band(Top, -820, 210, 60), eTypeIAP::EpicOffer);
    // SellOnce needs an object without another button. The popup already has its close button, so
    // the sale gets an empty box of its own. The perks above must name the same product.
    SellOnce(AddBox(popup, "Sale", Bottom(0, 180, 560, 160)), eTypeIAP::EpicOffer, Whole());
}

}  // namespace

void AddShopButtons(Node i_Parent)
{
    constexpr float c_SIDE = 140;
    // Three slots of 140 and two gaps of 44 take 508 of the 520.
    SceneObject* column = AddColumn(i_Parent, "Column", TopLeft(100, -470, c_SIDE, 520), 44);
    CoverSigns(column);
    // Returns the slot around the button, not the button, so that the component added to it sits
    // one level above what is pressed.
    const auto addButton = [&](const char* i_Name, eHue i_Hue, std::string_view i_Icon, std::string_view i_Caption) {
        SceneObject* slot = AddBox(column, i_Name, Cell(c_SIDE, c_SIDE));
        AddIconButton(slot, "Button", Whole(), i_Hue, i_Icon, i_Caption);
        return slot;
    };
    auto* shop = addButton("Shop Button", eHue::Yellow, "icons/shop", "SHOP")->Add<OpenShopButton>();
    shop->m_ExclamationMark = AddBadge(shop, "Exclamation Mark");
    addButton("Offers Button", eHue::Pink, "icons/offer", "OFFERS")->Add<OpenOffersButton>();
    addButton("No Ads Button", eHue::Violet, "icons/no_ads", "NO ADS")->Add<NoAdsButton>();
}

void AddStoreFront(Node i_Screens)
{
    addShop(i_Screens);
    addOffers(i_Screens);
    addEpicOffer(i_Screens);
}

}  // namespace content
