#pragma once

#include "content/kit/Layout.h"

namespace content {

/// The shop, offers and no-ads buttons, down the parent's left edge.
void AddShopButtons(Node i_Parent);
/// The shop, the offers and the epic offer.
void AddStoreFront(Node i_Screens);

}  // namespace content
