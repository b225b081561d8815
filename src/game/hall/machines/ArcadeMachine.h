#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class ArcadeMachinePanel;
class Customer;
class QueueHandler;
class UnlockItem;

/// A cabinet in the hall. It drops coupons for each customer's play, and for the player's own stay inside it.
class ArcadeMachine final : public engine::Component {
public:
    /// The player enters the machine of that id.
    static inline engine::StaticEvent<int> OnEnter;

    engine::Ref<engine::Text> m_IncomeText;
    int m_Order = 0;  ///< Its entry in the table of base incomes.
    int m_ID = 0;     ///< Its stage and its upgrades.
    engine::SpritePtr m_Preview;
    std::string m_LabelName;

    ::QueueHandler* QueueHandler() const { return m_QueueHandler; }
    ::UnlockItem* UnlockItem() const { return m_UnlockItem; }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onEnter() { OnEnter(m_ID); }
    void onCustomerApproached(Customer* i_Customer);
    void completeCustomer();
    void onClaimIdlePlayingIncome(int i_Income);
    void onClaimLeftIncome(int i_MachineId, int i_Income);
    void spawnCoupons(int i_IncomeValue);

    engine::Ref<ArcadeMachinePanel> m_Panel;
    engine::Ref<::QueueHandler> m_QueueHandler;
    engine::Ref<::UnlockItem> m_UnlockItem;
    engine::Ref<engine::SceneObject> m_SpawnPoint;
    engine::Ref<engine::Animator> m_Animator;
    int m_IncomeValue = 0;  ///< Coupons for one play.
};
