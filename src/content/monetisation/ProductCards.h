#pragma once

#include "content/kit/Layout.h"
#include "services/monetisation/purchases/ProductTable.h"

// The cards on which products are sold. Each shows what its row of the product table grants, and the store's price.
// A card's button is its child "Buy Button"; the whole of a skin's card is its button.
namespace content {

inline constexpr float c_SHELF_WIDTH = 1000;

void AddTicketShelf(Node i_Parent);
void AddSkinShelf(Node i_Parent);
/// Leaves its column once ads are removed.
void AddNoAdsCard(Node i_Parent);
/// The epic, growth and special offers, one below the other.
void AddOfferCards(Node i_Parent);

/// A row of tiles, one for each thing that the product grants.
void AddPerks(Node i_Parent, const Box& i_Box, eTypeIAP i_Product);
/// Makes the object, which must hold no other button, sell the product once. A label then replaces the button.
void SellOnce(Node i_Card, eTypeIAP i_Product, const Box& i_ButtonBox);

}  // namespace content
