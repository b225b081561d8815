#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// Sells the removal of ads. It shows only while there are ads to remove.
class NoAdsButton final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Root;  ///< What is hidden. Unless set, its first child.

    static bool IsNoAdsPurchased();
    static void SetIsNoAdsPurchased(bool i_Value);

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onClick();
    void onRemoveAdsPurchased();
    void onPurchaseFailed() {}  ///< Not wired: a refused purchase leaves the button as it is.
    void refresh();

    engine::Ref<sdk::ExtendedButton> m_Button;
};
