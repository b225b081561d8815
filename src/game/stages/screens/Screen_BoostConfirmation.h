#pragma once

#include "framework/core/Sdk.h"
#include "framework/core/screens/MenuScreenBase.h"

/// Offers a boost and takes the payment for it.
class Screen_BoostConfirmation final : public sdk::MenuScreenBase {
public:
    enum class eBoostType { Speed, Income };
    enum class eState { Free, Ticket, RV };

    static inline engine::StaticEvent<eBoostType> OnUse;
    // The opener sets these two first.
    static inline engine::PerRun<eBoostType> BoostType;
    static inline engine::PerRun<eState> State;
};
