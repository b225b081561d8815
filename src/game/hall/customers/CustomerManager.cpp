/*
 * Admits customers on a timer that renews itself, and keeps the list of those present, on which
 * the chance of the next admission depends. A newcomer is taken from the pool, placed at an
 * entrance, started on its visit and counted. Customer's static events then take it off the list
 * when it is disabled and put it back when it resumes.
 */
#include "game/hall/customers/CustomerManager.h"

#include "engine/base/Random.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/TokenCounter.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/machines/ArcadeMachineManager.h"
#include "game/hall/tutorial/TutorialManager.h"

using namespace engine;

namespace {

// In earlier tutorial steps the timer runs on, but nobody is let in.
constexpr int c_FIRST_STEP_WITH_CUSTOMERS = 2;

const CustomersSpawningData& spawning()
{
    return hall::Tuning().CustomersSpawning;
}

}  // namespace

QueueHandler* CustomerManager::CounterQueueHandler() const
{
    return m_TokenCounter->QueueHandler();
}

// Null from the machine manager is passed on, and makes Customer choose another errand.
QueueHandler* CustomerManager::RandomMachineQueueHandler() const
{
    const ArcadeMachine* machine = m_ArcadeMachineManager->RandomMachine();
    return machine ? machine->QueueHandler() : nullptr;
}

void CustomerManager::ValidateHook()
{
    m_ExitPoint = Owner()->FindDescendant("Exit Point");
    m_CustomersParent = Owner()->FindDescendant("Customers");
}

void CustomerManager::EnableHook()
{
    CallLater("spawnCustomer", spawning().SpawnPeriod(), &CustomerManager::spawnCustomer);
    Customer::OnDestroy.Add(this, &CustomerManager::onCustomerDestroyed);
    Customer::OnResume.Add(this, &CustomerManager::count);
}

void CustomerManager::DisableHook()
{
    CancelCall("spawnCustomer");
    Customer::OnDestroy.Remove(this, &CustomerManager::onCustomerDestroyed);
    Customer::OnResume.Remove(this, &CustomerManager::count);
}

void CustomerManager::spawnCustomer()
{
    const int crowd = sdk::StorageManager::Instance()->IsX2CustomersIAP() ? 2 : 1;
    // Renewed before any check, so that a refusal does not end the chain. With the
    // doubled-customers purchase a period of 4 seconds becomes 2.
    CallLater("spawnCustomer", spawning().SpawnPeriod() / static_cast<float>(crowd), &CustomerManager::spawnCustomer);

    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!drawsAdmission(crowd) || tutorial->Step() < c_FIRST_STEP_WITH_CUSTOMERS)
        return;
    const SceneObject* entrance =
        tutorial->IsTutorialComplete() ? Random::Game().Pick(m_SpawnPoints) : m_SpawnPoints.at(0);
    auto* customer = hall::TakeFromPool(ePoolType::Customer, entrance->Position())->Get<Customer>();
    customer->Owner()->SetParent(m_CustomersParent);
    customer->Initialize();
    // Needed here because a customer from the pool has no state when it is enabled, and so raises
    // no OnResume.
    count(customer);
}

bool CustomerManager::drawsAdmission(int i_Crowd) const
{
    // A long counter line shuts the door whatever the draw. A maximum of 5 refuses from 5 waiting
    // customers on, or from 10 with the doubled crowd.
    if (CounterQueueHandler()->Queue()->Length() >= spawning().MaxCounterQueueAmount() * i_Crowd)
        return false;
    // 10 customers with a maximum of 20 give 0.5. The maximum is no hard limit here: the curve
    // alone says how likely admission is at a given fullness.
    const float fullness = static_cast<float>(m_Customers.size()) / static_cast<float>(spawning().MaxCustomersAmount());
    return Random::Game().Value() < spawning().SpawnProbability.Evaluate(fullness * static_cast<float>(i_Crowd));
}

void CustomerManager::count(Customer* i_Customer)
{
    // A resuming customer may still be listed, if this manager had stopped listening before the
    // customer was hidden. A second entry would make the hall look fuller than it is.
    if (std::ranges::find(m_Customers, i_Customer, &Ref<Customer>::Get) == m_Customers.end())
        m_Customers.emplace_back(i_Customer);
}

void CustomerManager::onCustomerDestroyed(Customer* i_Customer)
{
    std::erase(m_Customers, i_Customer);
}
