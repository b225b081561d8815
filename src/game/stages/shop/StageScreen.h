#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/core/storage/CollectableType.h"
#include "game/stages/shop/PricedButton.h"
#include "game/stages/shop/ShopDisplays.h"

/// A stage's HUD. While it is open it keeps its shop's buttons in the states that the player's means allow, and it
/// closes when the player leaves the machine. The button that completes the stage looks after itself.
class StageScreen : public sdk::MenuScreenBase {
public:
    static constexpr int c_MAX_INCOME_LEVEL = 20;

    engine::Ref<PricedButton> m_ConvertButton;
    engine::Ref<TapToSpeed> m_TapToSpeed;
    engine::Ref<MoneyPerSecondDisplay> m_MoneyPerSecondDisplay;

protected:
    void EnableHook() override;
    void DisableHook() override;

    /// Sets the line and the income button.
    virtual void updateStageButtons() = 0;
    virtual void checkTutorials() = 0;

    /// Completed when sold out, normal when the coins cover its price, and else for a video if that may pay.
    static void offer(PricedButton* io_Button, bool i_IsSoldOut, bool i_MayVideoPay = true);

private:
    void onCollectableAmountChanged(sdk::eCollectableType, int /*i_Earned*/, int /*i_Result*/) { updateButtons(); }
    void onExit() { Close(); }
    void updateButtons();
};
