/*
 * Wires the restart tap and shows the current level number each time the screen is enabled. The
 * tap resets the game first and then closes the screen.
 */
#include "game/stages/screens/Screen_LevelFailed.h"

#include "framework/core/flow/GameManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/stages/screens/ScreenServices.h"

void Screen_LevelFailed::SetRefs()
{
    MenuScreenBase::SetRefs();
    FindReference(m_TapToRestart, this, {"Tap To Restart"});
}

void Screen_LevelFailed::EnableHook()
{
    m_TapToRestart->Setup({this, &Screen_LevelFailed::OnTapToRestart});
    screens::ShowLevelNumber(m_LevelNumber);
}

void Screen_LevelFailed::OnTapToRestart()
{
    sdk::GameManager::Instance()->ResetGame();
    Close();
}
