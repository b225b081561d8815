/*
 * Holds what each product grants, and finds a row by product type or by store identifier. A
 * product's enum value is its row's index, so both lookups need the rows in the order of eTypeIAP.
 */
#include "services/monetisation/purchases/ProductTable.h"

#include "services/monetisation/purchases/iAPManager.h"

using Kind = MirvaneSDKSlim::eInappType;
using Ids = MirvaneSDKSlim::iAPManager;

namespace {

// A field left out keeps its default, so the NoAdsSimple row grants no tickets, cash or skin.
constexpr ProductRow k_Rows[c_PRODUCT_COUNT] = {
    {.Id = Ids::k_AdTickets10, .InappType = Kind::k_Tickets, .Tickets = 5},
    {.Id = Ids::k_AdTickets20, .InappType = Kind::k_Tickets, .Tickets = 20},
    {.Id = Ids::k_AdTickets30, .InappType = Kind::k_Tickets, .Tickets = 40},
    {.Id = Ids::k_AdTicketsInfinite, .InappType = Kind::k_Tickets, .Tickets = ProductRow::c_INFINITE_TICKETS},
    {.Id = Ids::k_NoAdsSimple, .InappType = Kind::k_NoAds, .RemovesAds = true},
    {.Id = Ids::k_GrowthOffer, .InappType = Kind::k_Pack, .RemovesAds = true, .DoublesCash = true, .Cash = 1000},
    {.Id = Ids::k_SpecialOffer, .InappType = Kind::k_Pack, .RemovesAds = true, .Tickets = 20},
    {.Id = Ids::k_EpicOffer,
     .InappType = Kind::k_Pack,
     .RemovesAds = true,
     .DoublesCash = true,
     .DoublesCustomers = true,
     .Tickets = 30,
     .Skin = eSkinType::Boss},
    {.Id = Ids::k_WarrioSkin, .InappType = Kind::k_Skins, .Skin = eSkinType::Warrio},
    {.Id = Ids::k_MrFrieSkin, .InappType = Kind::k_Skins, .Skin = eSkinType::MrFries},
    {.Id = Ids::k_DinoSkin, .InappType = Kind::k_Skins, .Skin = eSkinType::Dino},
};

constexpr ProductRow k_NoRow{.InappType = Kind::k_Offer};

}  // namespace

const ProductRow& RowOf(eTypeIAP i_Type)
{
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both -1 and 11.
    const auto index = static_cast<size_t>(i_Type);
    return index < std::size(k_Rows) ? k_Rows[index] : k_NoRow;
}

eTypeIAP ProductTypeOf(std::string_view i_Id)
{
    // Without a match, find returns the end of the array, and the difference is 11, which is
    // c_NO_PRODUCT.
    return static_cast<eTypeIAP>(std::ranges::find(k_Rows, i_Id, &ProductRow::Id) - k_Rows);
}
