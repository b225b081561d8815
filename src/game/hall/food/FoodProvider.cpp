/*
 * Runs the service cycle of a stand. The queue's approach event starts the machine for a random
 * time; then the customer leaves the queue, a pooled food item flies to it, and on arrival the
 * customer is sent to a place to eat.
 */
#include "game/hall/food/FoodProvider.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/hall/HallServices.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/food/FoodManager.h"
#include "game/hall/food/FoodTable.h"
#include "game/hall/unlocks/UnlockItem.h"

using namespace engine;

const PadData& FoodProviderPanel::padData() const
{
    return hall::Tuning().Food.FoodProvider;
}

bool FoodProvider::IsUnlocked() const
{
    return m_UnlockItem->IsUnlocked();
}

void FoodProvider::ValidateHook()
{
    m_QueueHandler = Get<::QueueHandler>();
    m_UnlockItem = Get<::UnlockItem>();
    m_SpawnPoint = Owner()->FindDescendant("Spawn Point");
    m_Animator = GetInChildren<Animator>();
    m_DefaultFoodPlaces = Owner()->GetAllInChildren<FoodPlace>(eSearch::ActiveOnly);
}

void FoodProvider::EnableHook()
{
    m_QueueHandler->Queue()->OnCustomerApproached.Add(this, &FoodProvider::onCustomerApproached);
}

void FoodProvider::DisableHook()
{
    m_QueueHandler->Queue()->OnCustomerApproached.Remove(this, &FoodProvider::onCustomerApproached);
}

void FoodProvider::onCustomerApproached(Customer*)
{
    const float seconds = Random::Game().Range(hall::Tuning().Food.Customers.ProcessMachineDuration);
    hall::Lasting(tween::DelayedCall(this, seconds, &FoodProvider::completeFoodMachine));
    m_Animator->SetTrigger("IsPlay");
}

void FoodProvider::completeFoodMachine()
{
    // The customer leaves the queue before the food lands, so the arrival callback captures it
    // along with the item.
    const Ref<Customer> customer = m_QueueHandler->RemoveCustomer();
    auto* food = hall::TakeFromPool(ePoolType::FoodItem, m_SpawnPoint->Position())->Get<FoodItem>();
    food->Initialize(m_FoodType);
    food->FlyToArm(customer, {this, [this, customer, food] { onFoodArrived(customer, food); }});
    m_Animator->SetTrigger("IsIdle");
}

void FoodProvider::onFoodArrived(Customer* i_Customer, FoodItem* i_Food)
{
    // An item taken back in flight also ends up here, because its tween is completed then. It is
    // not grabbed, but the customer still needs somewhere to go.
    if (!i_Food->IsInPool())
        i_Customer->GrabFood(i_Food);
    FoodPlace* seat = FoodManager::Instance()->RandomFoodPlace();
    // The fallback ignores occupancy and draws from the places that were active below the stand at
    // validation.
    i_Customer->GoToFoodPlace(seat ? seat : Random::Game().Pick(m_DefaultFoodPlaces).Get());
}
