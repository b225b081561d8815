#pragma once

#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace platform {

/// Connects to the store once the scene runs, and passes its answers to whatever the scene wired in.
class StoreListener final : public engine::Component {
public:
    engine::Action<const Product*> m_OnPurchaseComplete;
    engine::Action<const Product*, ePurchaseFailure> m_OnPurchaseFailed;

private:
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;
};

}  // namespace platform
