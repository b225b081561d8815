#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

/// Shows the background of the current machine.
class BackgroundSwitcher final : public engine::Component {
public:
    // Both by machine id.
    std::vector<engine::Ref<engine::SceneObject>> m_Backgrounds;
    std::vector<engine::Ref<engine::CanvasGroup>> m_BackgroundCanvases;

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded();
    void onLevelSwitched(int i_LevelNumber, bool i_IsInstant);
    /// Counts from 1.
    void changeBackground(int i_BackgroundId);
    void hideAll();
    bool hasBackground(int i_Index) const;

    int m_ActiveBG = 0;
};
