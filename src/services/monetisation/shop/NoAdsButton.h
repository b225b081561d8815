#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// Sells the removal of ads. Its first child, which holds the button, shows only while there are ads to remove.
class NoAdsButton final : public engine::Component {
public:
    static bool IsNoAdsPurchased();

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onClick();
    void refresh();

    engine::Ref<sdk::ExtendedButton> m_Button;
    engine::Ref<engine::SceneObject> m_Root;
};
