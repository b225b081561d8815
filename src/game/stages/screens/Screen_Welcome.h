#pragma once

#include "framework/core/screens/MenuScreenBase.h"

/// Greets the player in a machine. A tap starts the level.
class Screen_Welcome final : public sdk::MenuScreenBase {
public:
    void SetRefs() override;
    void Reset() override;

private:
    void EnableHook() override;
    void DisableHook() override;

    void SetSettingsButton();
    void OnTapToStart();
    void OnLevelStarted() { Close(); }

    engine::Ref<engine::SceneObject> m_SettingsButton;
    engine::Ref<engine::SceneObject> m_VibrationButton;
    engine::Ref<sdk::ExtendedButton> m_TapToStart;
};
