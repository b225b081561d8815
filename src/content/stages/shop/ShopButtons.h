#pragma once

#include "content/kit/Currency.h"
#include "framework/core/Sdk.h"
#include "framework/core/storage/CollectableType.h"

#include <string_view>

class ConvertButtonBase;
class PricedButton;

namespace content {

// Each gives a shop button, which stands on an empty box, its looks, its hand, its press and the cheer of a sale.

void DressShopButton(PricedButton* io_Button, sdk::eCollectableType i_Coin, std::string_view i_Title,
                     const Pictogram& i_Icon);
void DressConvertButton(ConvertButtonBase* io_Button, sdk::eCollectableType i_Coin);
/// Wide and low, with a bar that shows how much of its price is saved.
void DressNextLevelButton(PricedButton* io_Button, sdk::eCollectableType i_Coin);

}  // namespace content
