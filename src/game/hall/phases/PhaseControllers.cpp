/*
 * Shows or hides a root whenever a phase is announced. The base class handles the subscription,
 * and the subclasses decide which phase is theirs.
 */
#include "game/hall/phases/PhaseControllers.h"

#include "framework/core/screens/MenuManager.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/stages/screens/Screen_EnterMachine.h"

void PhaseRootController::EnableHook()
{
    GamePhaseController::OnPhaseChanged.Add(this, &PhaseRootController::onPhaseChanged);
}

void PhaseRootController::DisableHook()
{
    GamePhaseController::OnPhaseChanged.Remove(this, &PhaseRootController::onPhaseChanged);
}

void ArcadeMachinePhaseController::EnableHook()
{
    PhaseRootController::EnableHook();
    // Keeps the root hidden until a phase event says otherwise.
    m_Root->SetActive(false);
}

void ArcadeMachinePhaseController::onPhaseChanged(eGamePhase i_Phase)
{
    m_Root->SetActive(i_Phase == eGamePhase::ArcadeMachine);
}

void GlobalMapPhaseController::onPhaseChanged(eGamePhase i_Phase)
{
    m_Root->SetActive(i_Phase == eGamePhase::GlobalMap);
    // The announcement at launch passes this check too, so the screen also opens then, not just
    // after leaving a machine.
    if (i_Phase != eGamePhase::GlobalMap)
        return;
    Screen_EnterMachine::IsEnterMachine = false;
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_EnterMachine");
}
