#pragma once

#include "game/stages/shop/PricedButton.h"

class MachineUpgradeManager;

/// Makes the button on or below its object open the explanation of machine upgrades.
class ConvertInfoButton final : public engine::Component {
private:
    void ValidateHook() override;
    void EnableHook() override;
    void onClick();

    engine::Ref<sdk::ExtendedButton> m_Button;
};

/// Turns the stage's coins into an upgrade level of the machine that the player is in. A video or a ticket gives the
/// level and leaves the price as it was.
class ConvertButtonBase : public PricedButton {
public:
    std::vector<engine::Ref<engine::Text>> m_IncomeTexts;  ///< They show what the machine earns.
    engine::Ref<ConvertInfoButton> m_InfoButton;           ///< Unless set, the first below it.

protected:
    /// Raises the design's own OnPurchase.
    virtual void announce() = 0;
    /// What a paid conversion stores, before the new price is shown.
    virtual void countPurchase();

private:
    void setRefs() final;
    void CreateHook() final;
    void EnableHook() final;
    void DisableHook() final;
    void onClick() final;
    void grant() final;
    void purchase() final;

    void onLevelUpgrade() { updateVisuals(); }
    void updateVisuals();

    engine::Ref<MachineUpgradeManager> m_Manager;
};
