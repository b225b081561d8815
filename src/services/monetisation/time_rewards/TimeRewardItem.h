#pragma once

#include "framework/core/Sdk.h"
#include "framework/presentation/collectables/CollectableSender.h"

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// One rung of the day's ladder of free rewards.
class TimeRewardItem final : public engine::Component {
public:
    enum class eState { Inactive, ForPurchase, Purchased };

    static inline engine::StaticEvent<> OnPurchase;

    engine::Ref<engine::SceneObject> m_InactiveRoot;
    engine::Ref<engine::SceneObject> m_ForPurchaseRoot;
    engine::Ref<engine::SceneObject> m_PurchasedRoot;
    engine::Ref<sdk::ExtendedButton> m_GetButton;
    engine::Ref<sdk::CollectableSender> m_CollectableSender;  ///< Outside the three roots; its currency is the rung's.
    std::vector<engine::Ref<engine::Text>> m_Values;          ///< Further labels of the amount.

    void Initialize(eState i_State, int i_Id);
    eState State() const { return m_State; }
    /// ForPurchase becomes Inactive while the ladder's timer runs.
    void SetState(eState i_State);

private:
    void claim();

    int m_Id = 0;
    eState m_State = eState::Inactive;
};
