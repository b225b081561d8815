#pragma once

#include "framework/core/Singleton.h"

class ArcadeMachineManager;
class Customer;
class Player;
class QueueHandler;
class TokenCounter;

/// Lets customers in while there is room, and shows them the counter, the machines and the exit.
class CustomerManager final : public sdk::Singleton<CustomerManager> {
public:
    engine::Ref<::Player> m_Player;
    std::vector<engine::Ref<engine::SceneObject>> m_SpawnPoints;  ///< The tutorial uses only the first.
    engine::Ref<TokenCounter> m_TokenCounter;
    engine::Ref<ArcadeMachineManager> m_ArcadeMachineManager;

    ::Player* Player() const { return m_Player; }
    engine::Vec3 ExitPosition() const { return m_ExitPoint->Position(); }
    QueueHandler* CounterQueueHandler() const;
    /// Of an unlocked machine, drawn at each call; null when there is none.
    QueueHandler* RandomMachineQueueHandler() const;
    const std::vector<engine::Ref<Customer>>& Customers() const { return m_Customers; }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void spawnCustomer();
    bool drawsAdmission(int i_Crowd) const;
    void count(Customer* i_Customer);
    void onCustomerDestroyed(Customer* i_Customer);

    engine::Ref<engine::SceneObject> m_ExitPoint;
    engine::Ref<engine::SceneObject> m_CustomersParent;
    std::vector<engine::Ref<Customer>> m_Customers;
};
