#pragma once

#include "engine/scene/Component.h"

#include <deque>

class Customer;

/// A line, as a chain: each customer follows the one who was last when it joined. Its object is where the head stands,
/// and faces the way the head does.
class CustomerQueue final : public engine::Component {
public:
    engine::Event<Customer*> OnCustomerAdded;
    engine::Event<Customer*> OnCustomerApproached;  ///< The head has reached the service point.
    engine::Event<Customer*> OnCustomerRemoved;

    bool IsEmpty() const { return m_Customers.empty(); }
    bool IsSolo() const { return Length() == 1; }
    int Length() const { return static_cast<int>(m_Customers.size()); }
    /// Both null for an empty line.
    Customer* FirstCustomer() const { return IsEmpty() ? nullptr : m_Customers.front().Get(); }
    Customer* LastCustomer() const { return IsEmpty() ? nullptr : m_Customers.back().Get(); }
    engine::Vec3 Position() const;
    /// The way in which the line grows.
    engine::Vec3 Direction() const;

    void AddCustomer(Customer* i_Customer);
    /// One from the pool, whose visit is not started.
    void AddCustomer();
    /// These two take the head, and throw UsageError for an empty line.
    Customer* RemoveCustomer();
    Customer* PeekCustomer() const;
    void CustomerApproached(Customer* i_Customer) { OnCustomerApproached(i_Customer); }
    /// Replaces all who stand in it by that many from the pool.
    void Initialize(int i_InitialAmount);

private:
    std::deque<engine::Ref<Customer>> m_Customers;
};

/// A service point's handle on the line below its object.
class QueueHandler final : public engine::Component {
public:
    CustomerQueue* Queue() const { return m_Queue; }
    void AddCustomer(Customer* i_Customer) { m_Queue->AddCustomer(i_Customer); }
    Customer* RemoveCustomer() { return m_Queue->RemoveCustomer(); }
    Customer* PeekCustomer() const { return m_Queue->PeekCustomer(); }

private:
    void ValidateHook() override;

    engine::Ref<CustomerQueue> m_Queue;
};
