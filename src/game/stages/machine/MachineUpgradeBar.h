#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MachineUpgradeManager;

/// Shows the current machine's level and its progression.
class MachineUpgradeBar final : public engine::Component {
public:
    engine::Ref<engine::Image> m_FillImage;
    engine::Ref<engine::Text> m_IncomeText;
    engine::Ref<engine::Text> m_LevelText;

    /// Sets the fill at once.
    void SetValue(float i_Value);

private:
    void CreateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void PhysicsStepHook() override;

    void updateVisuals();
    void onLevelUpgrade() { updateVisuals(); }
    void onValueChange();

    engine::Ref<MachineUpgradeManager> m_Manager;
    float m_TargetValue = 0;
};
