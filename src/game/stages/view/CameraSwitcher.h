#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class StateDrivenCamera;
}  // namespace engine

/// Picks the view of the state-driven camera on its object.
class CameraSwitcher final : public engine::Component {
public:
    enum class eCameraState { State1, State2, State3, State4 };

    void SwitchCamera(eCameraState i_CameraState);

private:
    void ValidateHook() override;

    engine::Ref<engine::StateDrivenCamera> m_Camera;
    engine::Ref<engine::Animator> m_CameraAnimator;
};

/// Takes the hall's camera close on the way into a machine, and back on the way out.
class GlobalMapCameraController final : public engine::Component {
private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onArcadeMachineEntered() { m_CameraSwitcher->SwitchCamera(CameraSwitcher::eCameraState::State2); }
    void onArcadeMachineExited() { m_CameraSwitcher->SwitchCamera(CameraSwitcher::eCameraState::State1); }

    engine::Ref<CameraSwitcher> m_CameraSwitcher;
};
