#pragma once

#include "game/hall/boosts/BoostButton.h"

/// While its boost runs, the stage being played is in fever.
class SpeedBoostButton final : public BoostButton {
public:
    static inline engine::StaticEvent<> OnActivate;
    /// Also at each enable.
    static inline engine::StaticEvent<> OnDeactivate;

    static bool IsActive() { return s_IsActive; }

private:
    Boost boost() const override;
    void countFinishedBoost() override;
    void onPressedAgain() override { onRVSuccess(); }

    static inline engine::PerRun<bool> s_IsActive{false};
};
