/*
 * Builds the shop's cards for tickets, skins, ad removal and offers. The public functions describe
 * each card in a CardLook and pass it to a builder, which lays out the pictures and labels. A
 * purchase handler on the card or its root then gets the product and the parts it has to show or
 * hide. Ticket counts and perks come from the product's row and are not repeated in the looks, so
 * the cards follow that table.
 */
#include "content/monetisation/ProductCards.h"

#include "content/kit/Kit.h"
#include "engine/base/Format.h"
#include "services/monetisation/shop/NoAdsButton.h"
#include "services/monetisation/skins/PurchaseSkinButtonHandler.h"
#include "services/monetisation/tickets/AdTicketPurchaseButtonHandler.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_GAP = 20;
// Three tiles and the two gaps between them fill a shelf exactly: a width of 940 would give tiles
// of 300.
constexpr float c_TILE_WIDTH = (c_SHELF_WIDTH - 2 * c_GAP) / 3;
// Stands where the price goes until the real one is written there.
constexpr std::string_view k_NoPriceYet = "...";

// The calls below fill this by position, so the order of the fields matters. Trailing fields that
// are left out are empty.
struct CardLook {
    const char* Name;
    eTypeIAP Product;
    eHue Hue;
    std::string_view Picture;
    std::string_view Title;
    std::string_view Note;  ///< A line under the title, or the word on a sticker.
};

// No handler here is given a pointer to this button. Code that looks for it has only its name and
// its place under the card to go by.
void addBuyButton(Node i_Card, const Box& i_Box)
{
    AddButton(i_Card, "Buy Button", i_Box, {.Hue = eHue::Green, .Price = k_NoPriceYet});
}

// Takes a handler that is already on the card, so that a derived one, such as that of the endless
// tickets, can be set up the same way.
void sellOnce(PurchaseButtonHandler* io_Handler, eTypeIAP i_Product, const Box& i_ButtonBox)
{
    addBuyButton(io_Handler, i_ButtonBox);
    io_Handler->m_TypeIAP = i_Product;
    io_Handler->m_OnPurchaseType = PurchaseButtonHandler::eOnPurchaseType::ShowSoldLabel;
    // It has the same box as the buy button and is added later, so it covers the button when
    // shown.
    io_Handler->m_SoldLabel =
        AddButtonFace(io_Handler, "Sold Label", i_ButtonBox, {eHue::Violet, "OWNED", "icons/check"})->Owner();
}

void addTicketPack(Node i_Row, const CardLook& i_Look)
{
    Image* card = AddCard(i_Row, i_Look.Name, Cell(c_TILE_WIDTH, 500), i_Look.Hue);
    AddShowpiece(card, "Picture", Top(0, -222, 230), i_Look.Picture);
    AddReward(card, "Amount", Band(Top, -70, 76, 30), sdk::eCollectableType::AdTicket, "x{0}", c_HEADING.Sized(66));
    addBuyButton(card, Band(Bottom, 98, 124, 24));
    if (!i_Look.Note.empty())
        AddSticker(card, "Sticker", TopRight(-26, 8, 116), i_Look.Note);
    // A pack can be bought again and again, so unlike the cards set up by sellOnce it has no sold
    // label.
    auto* handler = card->Owner()->Add<AdTicketPurchaseButtonHandler>();
    handler->m_TypeIAP = i_Look.Product;
    // The count comes from the product's row. The "10" in a name such as "Tickets10" has no effect
    // on it.
    handler->m_TicketAmount = RowOf(i_Look.Product).Tickets;
}

// Adds neither button nor handler, because its callers need different handlers; they put both on
// the returned object.
SceneObject* addWideCard(Node i_Parent, const CardLook& i_Look)
{
    Image* card = AddCard(i_Parent, i_Look.Name, Cell(c_SHELF_WIDTH, 270), i_Look.Hue);
    AddShowpiece(card, "Picture", Left(150, 10, 190), i_Look.Picture);
    const TextStyle style = c_HEADING.Left().Inked(HueInk(i_Look.Hue));
    AddLabel(card, "Title", Left(485, 52, 390, 90), i_Look.Title, style.Sized(68));
    AddLabel(card, "Note", Left(485, -30, 390, 70), i_Look.Note, style.Sized(42));
    return card->Owner();
}

// Shared by the endless tickets and the ad removal, so that both wide cards have their button in
// the same place.
constexpr Box c_WIDE_CARD_BUTTON = Right(-170, 8, 272, 130);

void addOfferCard(Node i_Parent, const CardLook& i_Look)
{
    Image* card = AddCard(i_Parent, i_Look.Name, Cell(c_SHELF_WIDTH, 470), i_Look.Hue);
    AddShowpiece(card, "Picture", Left(170, 10, 260), i_Look.Picture);
    AddLabel(card, "Title", TopRight(-350, -66, 640, 90), i_Look.Title, c_HEADING.Inked(HueInk(i_Look.Hue)));
    // The perks and the sale use the same product, so the tiles show what the button sells.
    AddPerks(card, TopRight(-350, -205, 640, 170), i_Look.Product);
    SellOnce(card, i_Look.Product, BottomRight(-350, 100, 400, 128));
    if (!i_Look.Note.empty())
        AddSticker(card, "Sticker", TopLeft(56, -44, 150), i_Look.Note);
}

// The root is the row's cell and carries the handler, the button fills the root, and the card with
// all its pictures is a child of the button.
void addSkinCard(Node i_Row, eSkinType i_Skin, const CardLook& i_Look)
{
    SceneObject* root = AddBox(i_Row, i_Look.Name, Cell(c_TILE_WIDTH, 470));
    auto* button = AddBareButton(root, "Buy Button", Whole());
    Image* card = AddCard(button, "Card", Whole(), i_Look.Hue);
    // The button scales the card and not itself, so its press area and the cell in the row keep
    // their size.
    button->m_ScalerTransform = card->Owner();

    auto* handler = root->Add<PurchaseSkinButtonHandler>();
    handler->m_TypeIAP = i_Look.Product;
    handler->m_SkinType = i_Skin;
    // Added before the picture, so the rays lie behind it.
    handler->m_ActivePanel = AddRays(card, Top(0, -215, 330), c_WHITE);
    AddIcon(card, "Picture", Top(0, -215, 240), i_Look.Picture);
    handler->m_SkinName =
        AddLabel(card, "Name", Top(0, -60, 260, 70), i_Look.Title, c_LABEL.Inked(HueInk(i_Look.Hue)))->Rectangle();
    handler->m_ActiveSkinIndicator =
        AddRoundFace(card, "Worn", TopRight(-24, -20, 92), eHue::Green, "icons/check")->Owner();

    // The price label hides while the skin is owned but not worn, which uncovers the invitation beneath it.
    const Box plate = Band(Bottom, 88, 104, 24);
    AddButtonFace(card, "Wear", plate, {eHue::Violet, "WEAR"});
    SceneObject* price = AddBox(card, "Price Plate", plate);
    Text* label = AddLabel(price, "Price", Inset(22, 26, 22, 10), k_NoPriceYet, c_LABEL.Sized(50));
    handler->m_PricePlate = AddButtonFace(price, "Plate", Whole(), {eHue::Green})->Owner();
    // The plate is added after the label and would cover it; index 0 moves it beneath.
    handler->m_PricePlate->SetSiblingIndex(0);
    if (i_Skin == eSkinType::Boss) {
        // The boss skin is sold through an offer, so the offer's face takes the place of a price.
        // The label is scaled to nothing and not deactivated, so it stays active and can still be
        // written to.
        label->Owner()->SetLocalScale(c_ZERO);
        handler->m_PurchaseOfferIndicator = AddButtonFace(card, "Offer", plate, {eHue::Orange, "EPIC OFFER"})->Owner();
    }
}

}  // namespace

void SellOnce(Node i_Card, eTypeIAP i_Product, const Box& i_ButtonBox)
{
    sellOnce(i_Card->Add<PurchaseButtonHandler>(), i_Product, i_ButtonBox);
}

// Gathers the perks that the product grants, then divides the row among them. They are collected
// first because the width of a tile depends on their number. A product that grants nothing leaves
// an empty row.
void AddPerks(Node i_Parent, const Box& i_Box, eTypeIAP i_Product)
{
    constexpr float c_SPACING = 8;
    const ProductRow& row = RowOf(i_Product);
    std::vector<std::pair<std::string_view, std::string>> perks;
    const auto list = [&](bool i_IsGranted, std::string_view i_Icon, std::string i_Text) {
        if (i_IsGranted)
            perks.emplace_back(i_Icon, std::move(i_Text));
    };
    list(row.RemovesAds, "icons/no_ads", "NO ADS");
    list(row.DoublesCash, "icons/cash_x2", "CASH");
    list(row.DoublesCustomers, "icons/customers_x2", "GUESTS");
    list(row.Tickets > 0, "icons/ad_ticket", Format("+{0}", row.Tickets));
    list(row.Cash > 0, "icons/cash", Format("+{0:N0}", row.Cash));
    // Only the boss skin has a tile; a row with another skin shows none for it.
    list(row.Skin == eSkinType::Boss, "shop/skin_boss", "BOSS");

    SceneObject* tiles = AddRow(i_Parent, "Perks", i_Box, c_SPACING);
    const Vec2 room = SizeOf(tiles);
    // Tiles are square if they fit and narrower if not. In a row of 640 by 170, three perks could
    // have 205 each and are held to 170, while four get 640 / 4 - 8 = 152. With no perks the float
    // division gives infinity, the height wins, and the loop adds nothing.
    const float width = std::min(room.y, room.x / static_cast<float>(perks.size()) - c_SPACING);
    for (const auto& [icon, text] : perks) {
        Image* tile = AddImage(tiles, "Perk", Cell(width, room.y), "ui/rounded", theme::c_INK.WithAlpha(0.45f));
        // All sizes are shares of the row's height. At 170 the icon's box is 102 high and moved up
        // 22, and the text's is 44 high and moved down 53.
        AddIcon(tile, "Icon", Middle(0, room.y * 0.13f, width - 14, room.y * 0.6f), icon);
        AddLabel(tile, "Text", Band(Middle, -room.y * 0.31f, room.y * 0.26f, 8), text, c_CAPTION.Sized(room.y * 0.2f));
    }
}

void AddTicketShelf(Node i_Parent)
{
    using enum eTypeIAP;
    SceneObject* row = AddRow(i_Parent, "Ticket Packs", Cell(c_SHELF_WIDTH, 500), c_GAP);
    addTicketPack(row, {"Tickets10", Tickets10, eHue::Blue, "shop/tickets_small"});
    addTicketPack(row, {"Tickets20", Tickets20, eHue::Pink, "shop/tickets_medium"});
    // The braces leave the title empty to reach the note, which becomes the sticker.
    addTicketPack(row, {"Tickets30", Tickets30, eHue::Orange, "shop/tickets_large", {}, "BEST"});

    SceneObject* endless = addWideCard(i_Parent, {"TicketsInfinite", TicketsInfinite, eHue::Yellow,
                                                  "shop/tickets_infinite", "ENDLESS", "Never run out"});
    auto* handler = endless->Add<AdTicketPurchaseButtonHandler>();
    handler->m_IsInfinite = true;
    // Passes on the ticket handler made above. SellOnce would add a second handler to the same
    // card.
    sellOnce(handler, TicketsInfinite, c_WIDE_CARD_BUTTON);
}

void AddSkinShelf(Node i_Parent)
{
    using enum eSkinType;
    SceneObject* row = AddRow(i_Parent, "Skins", Cell(c_SHELF_WIDTH, 470), c_GAP);
    // The classic skin has no product behind it, yet uses the same tile and handler as those for
    // sale.
    addSkinCard(row, Default, {"SkinDefault", c_NO_PRODUCT, eHue::Blue, "shop/skin_default", "CLASSIC"});
    addSkinCard(row, Warrio, {"SkinWarrio", eTypeIAP::SkinWarrio, eHue::Red, "shop/skin_warrio", "WARRIO"});
    addSkinCard(row, MrFries, {"SkinMrFries", eTypeIAP::SkinMrFries, eHue::Orange, "shop/skin_mr_fries", "MR. FRIES"});
    // A shelf is three tiles wide, so the five skins take two rows.
    row = AddRow(i_Parent, "More Skins", Cell(c_SHELF_WIDTH, 470), c_GAP);
    addSkinCard(row, Dino, {"SkinDino", eTypeIAP::SkinDino, eHue::Pink, "shop/skin_dino", "DINO"});
    // This tile sells the same product as the epic offer's card, so the skin comes with all that
    // the offer grants.
    addSkinCard(row, Boss, {"SkinBoss", eTypeIAP::EpicOffer, eHue::Yellow, "shop/skin_boss", "BOSS"});
}

void AddNoAdsCard(Node i_Parent)
{
    SceneObject* card = addWideCard(
        i_Parent, {"NoAdsSimple", eTypeIAP::NoAdsSimple, eHue::Red, "shop/no_ads", "NO ADS", "No more ad breaks"});
    SellOnce(card, eTypeIAP::NoAdsSimple, c_WIDE_CARD_BUTTON);
    // The root is the card itself, so hiding it takes picture, text and button away together.
    card->Add<NoAdsButton>()->m_Root = card;
}

// The looks hold only names and pictures. To change what an offer lists, change its product's row,
// from which AddPerks reads.
void AddOfferCards(Node i_Parent)
{
    using enum eTypeIAP;
    addOfferCard(i_Parent, {"EpicOffer", EpicOffer, eHue::Orange, "shop/chest", "EPIC OFFER", "BEST"});
    addOfferCard(i_Parent, {"GrowthOffer", GrowthOffer, eHue::Blue, "shop/cash_large", "GROWTH OFFER"});
    addOfferCard(i_Parent, {"SpecialOffer", SpecialOffer, eHue::Pink, "shop/gift", "SPECIAL OFFER"});
}

}  // namespace content
