#pragma once

#include "game/hall/pads/ActivatePanel.h"

/// The counter's pad. After each served customer it drains, and fills again if the player stays.
class TokenCounterPanel final : public ActivatePanel {
private:
    const PadData& padData() const override;
    void EnableHook() override;
    void DisableHook() override;
    void onActivate() override;
    void onDeactivate() override;

    void onCustomerComplete();
    void reactivate();
    void cancelReactivation();

    engine::Tween m_ReactivateTween;
    engine::Tween m_ReactivateTween2;
    bool m_IsActivated = false;  ///< The player stands on it.
};
