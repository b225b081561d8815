/*
 * Keeps the shop's buttons in step with the player's means while the screen is enabled. Changed
 * collectables and finished sales both lead to updateButtons(), which lets the derived screen set
 * its own buttons, then sets the convert button and refreshes the tutorials. Handlers added on
 * enable are removed on disable.
 */
#include "game/stages/shop/StageScreen.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/phases/ExitButton.h"
#include "game/stages/machine/MachineUpgradeManager.h"

using sdk::StorageManager;

void StageScreen::EnableHook()
{
    MenuScreenBase::EnableHook();
    StorageManager::OnCollectableAmountChanged.Add(this, &StageScreen::onCollectableAmountChanged);
    // A sale paid with a video or a ticket moves no coin, and a conversion takes its coins before it raises the level.
    for (PricedButton* button : Owner()->GetAllInChildren<PricedButton>())
        button->OnSold.Add(this, &StageScreen::updateButtons);
    updateButtons();
    ExitButton::OnClick.Add(this, &StageScreen::onExit);
}

void StageScreen::DisableHook()
{
    MenuScreenBase::DisableHook();
    StopRoutines();
    StorageManager::OnCollectableAmountChanged.Remove(this, &StageScreen::onCollectableAmountChanged);
    for (PricedButton* button : Owner()->GetAllInChildren<PricedButton>())
        button->OnSold.Remove(this, &StageScreen::updateButtons);
    ExitButton::OnClick.Remove(this, &StageScreen::onExit);
}

void StageScreen::offer(PricedButton* io_Button, bool i_IsSoldOut, bool i_MayVideoPay)
{
    // Tested before the price, so a sold-out button reads as completed even when the coins would
    // cover it.
    if (i_IsSoldOut)
        io_Button->SetState(e_State::Completed);
    else if (io_Button->IsAffordable())
        io_Button->SetState(e_State::Normal);
    else
        io_Button->SetState(i_MayVideoPay ? e_State::RV : e_State::Disabled);
}

void StageScreen::updateButtons()
{
    updateStageButtons();
    // Until the coupons tutorial has been shown, a conversion that the coins don't cover is
    // disabled instead of offered for a video.
    offer(m_ConvertButton, MachineUpgradeManager::Instance()->IsCurrentMachineMaxLevel(),
          StorageManager::Instance()->IsCouponsTutorialShown());
    checkTutorials();
}
