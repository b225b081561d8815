#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/presentation/TweenData.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace engine {
class Text;
}

// What several of a machine's screens do alike.
namespace screens {

bool HasAdTicket();
/// False, taking nothing, when the player has none.
bool SpendAdTicket();

void ShowLevelNumber(const std::vector<engine::Ref<engine::Text>>& i_Labels);
/// How late and how slowly a "No thanks" button fades in.
sdk::TweenData NoThanksTween();
/// Switches the screen's buttons off if that answer to a request for a video means that one is coming, and says so.
bool BlockForVideo(sdk::MenuScreenBase& io_Screen, sdk::eRewardVideoCallResult i_Result);

}  // namespace screens
