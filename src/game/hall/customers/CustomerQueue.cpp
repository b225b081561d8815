/*
 * Keeps the customers of one line in order and tells listeners of changes. Joining adds at the
 * back and subscribes the customer to the line; removal takes the head, and the event lets the one
 * behind it step up.
 */
#include "game/hall/customers/CustomerQueue.h"

#include "engine/scene/SceneObject.h"
#include "game/hall/HallServices.h"
#include "game/hall/customers/Customer.h"

using namespace engine;

Vec3 CustomerQueue::Position() const
{
    return Owner()->Position();
}

Vec3 CustomerQueue::Direction() const
{
    return -Owner()->Forward();
}

void CustomerQueue::AddCustomer(Customer* i_Customer)
{
    m_Customers.emplace_back(i_Customer);
    i_Customer->SetQueue(this);
    OnCustomerAdded(i_Customer);
}

void CustomerQueue::AddCustomer()
{
    AddCustomer(hall::TakeFromPool(ePoolType::Customer, Position())->Get<Customer>());
}

Customer* CustomerQueue::RemoveCustomer()
{
    Customer* head = PeekCustomer();
    m_Customers.pop_front();
    // The head stops listening before the event, so it does not hear of its own removal; the line
    // is already shorter when the others do.
    head->LeaveQueue();
    OnCustomerRemoved(head);
    return head;
}

Customer* CustomerQueue::PeekCustomer() const
{
    Require(!IsEmpty(), "the line is empty: ask FirstCustomer when that may be so");
    return FirstCustomer();
}

void CustomerQueue::Initialize(int i_InitialAmount)
{
    // The list is emptied before the loop, which runs over the old one. No removal is announced
    // for these customers.
    for (Customer* customer : std::exchange(m_Customers, {})) {
        customer->LeaveQueue();
        hall::ReturnToPool(ePoolType::Customer, customer->Owner());
    }
    for (int i = 0; i < i_InitialAmount; ++i)
        AddCustomer();
}

void QueueHandler::ValidateHook()
{
    m_Queue = GetInChildren<CustomerQueue>();
}
