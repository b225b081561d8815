/*
 * Carries machine entry and exit to the camera. The events of Screen_EnterMachine reach
 * GlobalMapCameraController while it is enabled; it asks its CameraSwitcher for a state, which
 * becomes an animator trigger. Both find their partners in ValidateHook, so that has to run before
 * the first event.
 */
#include "game/stages/view/CameraSwitcher.h"

#include "engine/animation/Animator.h"
#include "engine/animation/VirtualCamera.h"
#include "game/stages/screens/Screen_EnterMachine.h"

using namespace engine;

void CameraSwitcher::ValidateHook()
{
    m_Camera = Get<StateDrivenCamera>();
    m_CameraAnimator = Get<Animator>();
}

void CameraSwitcher::SwitchCamera(eCameraState i_CameraState)
{
    // Indexed by the enum's value, so the order must match eCameraState: State2 is 1 and picks
    // "State2".
    static constexpr const char* k_Triggers[] = {"State1", "State2", "State3", "State4"};
    m_CameraAnimator->SetTrigger(k_Triggers[static_cast<int>(i_CameraState)]);
}

void GlobalMapCameraController::ValidateHook()
{
    m_CameraSwitcher = Get<CameraSwitcher>();
}

void GlobalMapCameraController::EnableHook()
{
    Screen_EnterMachine::OnEnterMachine.Add(this, &GlobalMapCameraController::onArcadeMachineEntered);
    Screen_EnterMachine::OnExitMachine.Add(this, &GlobalMapCameraController::onArcadeMachineExited);
}

void GlobalMapCameraController::DisableHook()
{
    Screen_EnterMachine::OnEnterMachine.Remove(this, &GlobalMapCameraController::onArcadeMachineEntered);
    Screen_EnterMachine::OnExitMachine.Remove(this, &GlobalMapCameraController::onArcadeMachineExited);
}
