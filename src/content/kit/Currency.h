#pragma once

#include "content/kit/Widgets.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "framework/presentation/collectables/CollectableUpdater.h"

#include <variant>

namespace MirvaneSDKSlim::inline UI {
class CoinUpdater;
}

namespace content {

/// The name of the currency's sprite.
std::string_view CurrencyIcon(sdk::eCollectableType i_Currency);

/// What is drawn with a coin to say what is done with it.
enum class eCoinSign { Income, Convert };
/// A coin with its sign, in a square box: the coin of the stage being played (the first one's before any).
Node AddCoinSign(Node i_Parent, std::string i_Name, const Box& i_Box, eCoinSign i_Sign);

/// A sprite's name, or a coin's sign.
using Pictogram = std::variant<std::string_view, eCoinSign>;
/// A sprite fitted into the box, or a coin's sign.
Node AddPictogram(Node i_Parent, std::string i_Name, const Box& i_Box, const Pictogram& i_Pictogram);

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
