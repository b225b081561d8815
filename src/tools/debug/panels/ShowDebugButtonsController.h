#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/buttons/ExtendedButton.h"

/// A corner panel that hands out currencies, and hides the interface for a clean picture.
class ShowDebugButtonsController final : public engine::Component {
public:
    engine::Ref<engine::Button> m_ToggleButton;
    engine::Ref<engine::SceneObject> m_DebugButtonsParent;  ///< Active in debug mode only.
    engine::Ref<engine::SceneObject> m_HideButtonDummy;     ///< Comes and goes with the two buttons.
    engine::Ref<sdk::ExtendedButton> m_AddCoinsButton;
    engine::Ref<sdk::ExtendedButton> m_UIButton;
    std::vector<engine::Ref<engine::CanvasGroup>> m_UIVanvasGroups;  ///< Hidden, they still take presses.

    /// Never true outside debug mode.
    static bool IsUIHidden();

private:
    void EnableHook() override;
    void DisableHook() override;

    std::array<engine::SceneObject*, 3> foldingParts() const;
    void setUIHidden(bool i_IsHidden);

    void onToggle();
    void addCoins();
    void onUI();

    static inline engine::PerRun<bool> m_IsUIHiddenGlobal;
    bool m_IsUIHIdden = true;  ///< As the next press will leave it.
};
