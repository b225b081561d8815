#pragma once

#include "content/kit/Widgets.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "framework/presentation/collectables/CollectableUpdater.h"

namespace MirvaneSDKSlim::inline UI {
class CoinUpdater;
}

namespace content {

/// The name of the currency's sprite.
std::string_view CurrencyIcon(sdk::eCollectableType i_Currency);

/// A pill that follows the stored amount, about 270 × 84. The HUD has one for each currency already.
sdk::CollectableUpdater* AddCounter(Node i_Parent, std::string i_Name, const Box& i_Box,
                                    sdk::eCollectableType i_Currency);
/// The same for a game without collectables.
sdk::CoinUpdater* AddSingleCoinCounter(Node i_Parent, std::string i_Name, const Box& i_Box);

/// The currency's icon and an amount, under the names that a sender looks for. Returns the label.
engine::Text* AddAmount(Node i_Parent, std::string i_Name, const Box& i_Box, sdk::eCollectableType i_Currency,
                        std::string_view i_Format = "+{0}", const TextStyle& i_Style = c_AMOUNT);
/// Puts a sender on an object that has an amount somewhere below it.
sdk::CollectableSender* AddSender(Node i_Object, sdk::eCollectableType i_Currency,
                                  sdk::eCollectableSendAnimType i_Flight = sdk::eCollectableSendAnimType::Default);
/// An amount that is its own sender.
sdk::CollectableSender* AddReward(Node i_Parent, std::string i_Name, const Box& i_Box, sdk::eCollectableType i_Currency,
                                  std::string_view i_Format = "+{0}", const TextStyle& i_Style = c_AMOUNT);

}  // namespace content
