#pragma once

#include "engine/scene/Component.h"

/// Counts what a machine earns while the player is inside.
class ArcadeMachinePlayingIncomeController final : public engine::Component {
public:
    /// Pays a short stay without the pop-up. Carries the coupons.
    static inline engine::StaticEvent<int> OnClaimNotEnoughIncome;
};
