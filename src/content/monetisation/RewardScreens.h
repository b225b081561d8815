#pragma once

#include "content/kit/Layout.h"
#include "framework/core/Sdk.h"
#include "framework/core/storage/CollectableType.h"

namespace MirvaneSDKSlim {
class Button_ClaimMoney_RV_2;
class RateUsPopUp;
}  // namespace MirvaneSDKSlim

namespace content {

void AddTicketGiftScreen(Node i_Screens);
void AddAdBreakScreen(Node i_Screens);
/// On a canvas of its own, over the screens.
sdk::RateUsPopUp* AddRateUsPopUp(Node i_Parent);
/// The multiplier dial over its video button, "Claim Button", in a box of 640 × 560.
sdk::Button_ClaimMoney_RV_2* AddClaimDial(Node i_Parent, const Box& i_Box, sdk::eCollectableType i_Currency);

}  // namespace content
