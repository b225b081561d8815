#pragma once

#include "framework/core/Sdk.h"
#include "framework/core/screens/MenuScreenBase.h"

/// Offers what a machine earned during the player's stay.
class Screen_MachineExitPopUp final : public sdk::MenuScreenBase {
public:
    /// Carries the coupons claimed.
    static inline engine::StaticEvent<int> OnClaimIncome;
};
