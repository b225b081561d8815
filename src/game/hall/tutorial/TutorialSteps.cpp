/*
 * Each step listens to a static event of the hall while its object is enabled, and stops listening
 * when it is disabled. When the awaited event comes, the step calls complete(), which raises
 * OnComplete. The tutorial manager answers by storing the next index, hiding the steps and showing
 * the next one, if there is one. Steps with an arrow hide it before they complete, as completing
 * leads to their own object being switched off.
 */
#include "game/hall/tutorial/TutorialSteps.h"

#include "engine/animation/VirtualCamera.h"
#include "game/hall/counter/TokenCounter.h"
#include "game/hall/currency/CouponsConverter.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/machines/ArcadeMachinePanel.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/view/Glance.h"
#include "game/stages/screens/Screen_MachineExitPopUp.h"

void UnlockFirstMachineStep::Activate()
{
    UnlockItem::OnUnlocked.Add(this, &UnlockFirstMachineStep::onUnlockMachine);
}

void UnlockFirstMachineStep::Deactivate()
{
    UnlockItem::OnUnlocked.Remove(this, &UnlockFirstMachineStep::onUnlockMachine);
}

void PlayMachineStep::Activate()
{
    ArcadeMachinePanel::OnComplete.Add(this, &PlayMachineStep::enterArcadeMachine);
}

void PlayMachineStep::Deactivate()
{
    ArcadeMachinePanel::OnComplete.Remove(this, &PlayMachineStep::enterArcadeMachine);
}

void ConvertCouponsStep::Activate()
{
    CouponsConverter::OnConvert.Add(this, &ConvertCouponsStep::convertCoupons);
    Screen_MachineExitPopUp::OnClaimIncome.Add(this, &ConvertCouponsStep::onClaimIncome);
    // The step may be enabled more than once before it is done, so each time it begins with the
    // arrow hidden and waits for a new claim.
    m_isShown = false;
    m_ArrowRoot->SetActive(false);
    m_Camera->SetEnabled(false);
}

void ConvertCouponsStep::Deactivate()
{
    CouponsConverter::OnConvert.Remove(this, &ConvertCouponsStep::convertCoupons);
    Screen_MachineExitPopUp::OnClaimIncome.Remove(this, &ConvertCouponsStep::onClaimIncome);
}

void ConvertCouponsStep::onClaimIncome(int)
{
    // Only the first claim moves the camera; later ones find the arrow already standing.
    if (!m_isShown)
        show();
}

void ConvertCouponsStep::show()
{
    m_isShown = true;
    m_ArrowRoot->SetActive(true);
    hall::Glance(m_Camera);
}

void ConvertCouponsStep::convertCoupons()
{
    // Converting finishes the step even if no claim came first and the arrow was never shown.
    m_ArrowRoot->SetActive(false);
    complete();
}

void ServeCustomersStep::Activate()
{
    Customer::OnApproachedCounter.Add(this, &ServeCustomersStep::onCustomerApproached);
    TokenCounter::OnCustomerComplete.Add(this, &ServeCustomersStep::onCustomerServed);
    // Customers come from the step before this one, so the first has usually arrived already.
    const Customer* head = CustomerManager::Instance()->CounterQueueHandler()->Queue()->FirstCustomer();
    // An arrival from before the subscription raises no event here, so the head of the queue is
    // checked once. An empty queue gives null and leaves the arrow hidden.
    m_ArrowRoot->SetActive(head && head->IsActiveState());
}

void ServeCustomersStep::Deactivate()
{
    Customer::OnApproachedCounter.Remove(this, &ServeCustomersStep::onCustomerApproached);
    TokenCounter::OnCustomerComplete.Remove(this, &ServeCustomersStep::onCustomerServed);
}

void ServeCustomersStep::onCustomerApproached()
{
    m_ArrowRoot->SetActive(true);
}

void ServeCustomersStep::onCustomerServed()
{
    m_ArrowRoot->SetActive(false);
    complete();
}
