/*
 * Listens to phase changes while enabled, swaps screens accordingly and records whether the game
 * is in the hall. A reset puts the screens back to rest through the base class, and that record
 * then decides whether the hall's screen is opened again.
 */
#include "framework/core/screens/MenuManager.h"

#include "game/hall/phases/GamePhaseController.h"

namespace MirvaneSDKSlim::inline MenuManagerV1 {
namespace {

constexpr std::string_view k_HallScreen = "Screen_GlobalMap";

}

void MenuManager::EnableHook()
{
    MenuManagerBase::EnableHook();
    GamePhaseController::OnPhaseChanged.Add(this, &MenuManager::onPhaseChanged);
}

void MenuManager::StartHook()
{
    // Agrees with the initial value of `m_IsInHall`: the hall's screen opens without waiting for a
    // phase change.
    OpenMenuScreen(k_HallScreen);
}

void MenuManager::DisableHook()
{
    MenuManagerBase::DisableHook();
    GamePhaseController::OnPhaseChanged.Remove(this, &MenuManager::onPhaseChanged);
}

// Opened once the reset is over, or the resets heard after this one would stop its animations again.
void MenuManager::OnCoreLoop_Reset()
{
    MenuManagerBase::OnCoreLoop_Reset();
    if (m_IsInHall)
        CallLater("openHallScreen", 0, &MenuManager::openHallScreen);
}

void MenuManager::openHallScreen()
{
    // Asked again, since the phase may have changed between the reset and this delayed call.
    if (m_IsInHall)
        OpenMenuScreen(k_HallScreen);
}

void MenuManager::onPhaseChanged(eGamePhase i_Phase)
{
    m_IsInHall = i_Phase == eGamePhase::GlobalMap;
    switch (i_Phase) {
    case eGamePhase::GlobalMap:
        CloseMenuScreen("Screen_Game");
        OpenMenuScreen(k_HallScreen);
        break;
    case eGamePhase::ArcadeMachine:
        OpenMenuScreen("Screen_Welcome");
        CloseMenuScreen(k_HallScreen);
        break;
    }
}

}  // namespace MirvaneSDKSlim::inline MenuManagerV1
