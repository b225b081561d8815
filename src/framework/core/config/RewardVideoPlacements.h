/*
 * Names the places a rewarded video can be requested from and describes the enumerators to Boost,
 * so that code can walk through them or convert between value and name.
 */
#pragma once

#include "engine/base/Describe.h"

/// Where in the game a rewarded video was asked for.
enum class eRewardVideoPlacements {
    // Counting starts at -2, which makes Debug -1, Custom 0 and Level_Completed_Claim_RV 1; an
    // entry put in the middle shifts the values after it.
    Test_Placement = -2,
    Debug,
    Custom,
    Level_Completed_Claim_RV,
    Level_Failed_Revive_RV,
    No_Cash_Button,
    Flying_Gift,
    Speed_Boost,
    Income_Boost,
    Collect_Coupons_RV,
    Reset_Timer_Reward
};
// Boost sees just the names listed here, so a new enumerator has to be added to this list too.
BOOST_DESCRIBE_ENUM(eRewardVideoPlacements, Test_Placement, Debug, Custom, Level_Completed_Claim_RV,
                    Level_Failed_Revive_RV, No_Cash_Button, Flying_Gift, Speed_Boost, Income_Boost, Collect_Coupons_RV,
                    Reset_Timer_Reward)

namespace MirvaneSDKSlim {
using ::eRewardVideoPlacements;
}
