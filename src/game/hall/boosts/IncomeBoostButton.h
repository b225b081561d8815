#pragma once

#include "game/hall/boosts/BoostButton.h"

/// While its boost runs, the stages multiply the upgrade part of their lines' income.
class IncomeBoostButton final : public BoostButton {
public:
    static inline engine::StaticEvent<> OnActivate;
    /// Also at each enable.
    static inline engine::StaticEvent<> OnDeactivate;

    static bool IsActive() { return s_IsActive; }

private:
    Boost boost() const override;
    void countFinishedBoost() override;
    void checkForShow() {}

    static inline engine::PerRun<bool> s_IsActive{false};
};
