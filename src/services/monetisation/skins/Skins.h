#pragma once

#include "services/monetisation/purchases/ProductTable.h"

/// The skin's place among the player's skins, which is what "ActivePlayerSkin" stores.
int SkinId(eSkinType i_Skin);
/// The default skin always is.
bool IsSkinPurchased(eSkinType i_Skin);
void GrantSkin(eSkinType i_Skin);
