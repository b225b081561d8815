/*
 * Translates a machine's enter event and the exit click into phase changes, and announces the hall
 * as soon as it is enabled.
 */
#include "game/hall/phases/GamePhaseController.h"

#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/phases/ExitButton.h"
#include "game/stages/LevelManager.h"

void GamePhaseController::EnableHook()
{
    // Reaches just the listeners subscribed by now.
    onGameLaunch();
    ArcadeMachine::OnEnter.Add(this, &GamePhaseController::enterArcadeMachine);
    ExitButton::OnClick.Add(this, &GamePhaseController::exitArcadeMachine);
}

void GamePhaseController::DisableHook()
{
    ArcadeMachine::OnEnter.Remove(this, &GamePhaseController::enterArcadeMachine);
    ExitButton::OnClick.Remove(this, &GamePhaseController::exitArcadeMachine);
}

void GamePhaseController::enterArcadeMachine(int i_MachineId)
{
    // The phase goes out first, so the machine root is shown before the level is entered.
    switchState(eGamePhase::ArcadeMachine);
    LevelManager::Instance()->EnterLevel(i_MachineId);
}
