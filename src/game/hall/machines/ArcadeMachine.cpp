/*
 * Turns plays into coupons. An approaching customer starts the animation and a random delay, after
 * which the machine pays and lets the customer go. Income from the player's own stay comes through
 * static events that reach all enabled machines, so each handler checks the id and the unlock
 * state before it pays.
 */
#include "game/hall/machines/ArcadeMachine.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/Payouts.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/machines/ArcadeMachinePanel.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"
#include "game/stages/machine/MachineUpgradeManager.h"
#include "game/stages/screens/Screen_MachineExitPopUp.h"

using namespace engine;

void ArcadeMachine::ValidateHook()
{
    m_Panel = GetInChildren<ArcadeMachinePanel>();
    m_QueueHandler = Get<::QueueHandler>();
    m_UnlockItem = Get<::UnlockItem>();
    m_Animator = GetInChildren<Animator>();
    m_SpawnPoint = Owner()->FindDescendant("Spawn Point");
}

void ArcadeMachine::EnableHook()
{
    m_Panel->Initialize(m_Preview, m_LabelName);
    m_Panel->OnActivateComplete.Add(this, &ArcadeMachine::onEnter);
    // Both of these events carry just an amount, so they share one handler. Being static, they
    // outlive this machine, and the disable hook has to take the handlers off again.
    Screen_MachineExitPopUp::OnClaimIncome.Add(this, &ArcadeMachine::onClaimIdlePlayingIncome);
    ArcadeMachinePlayingIncomeController::OnClaimNotEnoughIncome.Add(this, &ArcadeMachine::onClaimIdlePlayingIncome);
    ArcadeMachinePlayingIncomeController::OnClaimLeftIncome.Add(this, &ArcadeMachine::onClaimLeftIncome);
    m_QueueHandler->Queue()->OnCustomerApproached.Add(this, &ArcadeMachine::onCustomerApproached);

    // Worked out at enable only, so a level gained while the machine stays enabled shows after the
    // next enable. With a base of 5 and level 3, a play pays 8 and the label reads "+8". The order
    // must have an entry in the table.
    m_IncomeValue = hall::Tuning().ArcadeMachine.DefaultIncome.at(m_Order) +
                    MachineUpgradeManager::Instance()->GetMachineLevel(m_ID);
    m_IncomeText->SetText(Format("+{0}", m_IncomeValue));
}

void ArcadeMachine::DisableHook()
{
    m_Panel->OnActivateComplete.Remove(this, &ArcadeMachine::onEnter);
    Screen_MachineExitPopUp::OnClaimIncome.Remove(this, &ArcadeMachine::onClaimIdlePlayingIncome);
    ArcadeMachinePlayingIncomeController::OnClaimNotEnoughIncome.Remove(this, &ArcadeMachine::onClaimIdlePlayingIncome);
    ArcadeMachinePlayingIncomeController::OnClaimLeftIncome.Remove(this, &ArcadeMachine::onClaimLeftIncome);
    m_QueueHandler->Queue()->OnCustomerApproached.Remove(this, &ArcadeMachine::onCustomerApproached);
}

void ArcadeMachine::onCustomerApproached(Customer*)
{
    m_Animator->SetTrigger("IsPlay");
    const float seconds = Random::Game().Range(hall::Tuning().ArcadeMachine.ActivateDurationRange);
    hall::Lasting(tween::DelayedCall(this, seconds, &ArcadeMachine::completeCustomer));
}

void ArcadeMachine::completeCustomer()
{
    m_Animator->SetTrigger("IsIdle");
    spawnCoupons(m_IncomeValue);
    // RemoveCustomer hands back the customer, which is therefore out of the line before it hears
    // that its action is over.
    m_QueueHandler->RemoveCustomer()->ActionComplete();
}

void ArcadeMachine::onClaimIdlePlayingIncome(int i_Income)
{
    // The event names no machine, so the manager's current id decides which one pays.
    if (m_ID == MachineUpgradeManager::Instance()->CurrentMachineId() && m_UnlockItem->IsUnlocked())
        spawnCoupons(i_Income);
}

void ArcadeMachine::onClaimLeftIncome(int i_MachineId, int i_Income)
{
    // Here the id travels with the income, so the payout does not depend on which machine is
    // current.
    if (m_ID == i_MachineId && m_UnlockItem->IsUnlocked())
        spawnCoupons(i_Income);
}

void ArcadeMachine::spawnCoupons(int i_IncomeValue)
{
    hall::PayCoupons(i_IncomeValue, m_SpawnPoint->Position());
}
