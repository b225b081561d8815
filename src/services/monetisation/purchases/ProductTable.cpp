#include "services/monetisation/purchases/ProductTable.h"

#include "services/monetisation/purchases/iAPProduct.h"

using Kind = MirvaneSDKSlim::eInappType;

namespace {

constexpr ProductRow k_Rows[c_PRODUCT_COUNT] = {
    {.Id = "velvet.comet.ad.tickets.x10", .InappType = Kind::k_Tickets, .Tickets = 5},
    {.Id = "velvet.comet.ad.tickets.x20", .InappType = Kind::k_Tickets, .Tickets = 20},
    {.Id = "velvet.comet.ad.tickets.x30", .InappType = Kind::k_Tickets, .Tickets = 40},
    {.Id = "velvet.comet.ad.tickets.infinite", .InappType = Kind::k_Tickets, .Tickets = ProductRow::c_INFINITE_TICKETS},
    {.Id = "velvet.comet.no.ads.simple", .InappType = Kind::k_NoAds, .RemovesAds = true},
    {.Id = "velvet.comet.growth.offer",
     .InappType = Kind::k_Pack,
     .RemovesAds = true,
     .DoublesCash = true,
     .Cash = 1000},
    {.Id = "velvet.comet.special.offer", .InappType = Kind::k_Pack, .RemovesAds = true, .Tickets = 20},
    {.Id = "velvet.comet.epic.offer",
     .InappType = Kind::k_Pack,
     .RemovesAds = true,
     .DoublesCash = true,
     .DoublesCustomers = true,
     .Tickets = 30,
     .Skin = eSkinType::Boss},
    {.Id = "velvet.comet.skin.warrio", .InappType = Kind::k_Skins, .Skin = eSkinType::Warrio},
    {.Id = "velvet.comet.skin.mr.fries", .InappType = Kind::k_Skins, .Skin = eSkinType::MrFries},
    {.Id = "velvet.comet.skin.dino", .InappType = Kind::k_Skins, .Skin = eSkinType::Dino},
};

constexpr ProductRow k_NoRow{.InappType = Kind::k_Offer};

}  // namespace

const ProductRow& RowOf(eTypeIAP i_Type)
{
    const auto index = static_cast<size_t>(i_Type);
    return index < std::size(k_Rows) ? k_Rows[index] : k_NoRow;
}

eTypeIAP ProductTypeOf(std::string_view i_Id)
{
    return static_cast<eTypeIAP>(std::ranges::find(k_Rows, i_Id, &ProductRow::Id) - k_Rows);
}
