/*
 * Waits for a tap to start the game and closes once the level has started. The tap only asks the
 * game manager to start; closing hangs on OnLevelStarted, which is subscribed while the screen is
 * enabled.
 */
#include "game/stages/screens/Screen_Welcome.h"

#include "framework/core/flow/GameManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"

void Screen_Welcome::SetRefs()
{
    MenuScreenBase::SetRefs();
    FindReference(m_SettingsButton, this, {"SettingsButton"});
    FindReference(m_VibrationButton, this, {"VibrationButton"});
    FindReference(m_TapToStart, this, {"Tap To Start Button"});
}

void Screen_Welcome::Reset()
{
    MenuScreenBase::Reset();
    // Applied again after the base reset, so the choice between the two buttons holds.
    SetSettingsButton();
}

void Screen_Welcome::EnableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Add(this, &Screen_Welcome::OnLevelStarted);
    m_TapToStart->Setup({this, &Screen_Welcome::OnTapToStart});
    SetSettingsButton();
}

void Screen_Welcome::DisableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Remove(this, &Screen_Welcome::OnLevelStarted);
}

void Screen_Welcome::SetSettingsButton()
{
    // Both buttons take opposite values of one config flag, so one of them is shown and the other
    // hidden.
    const bool hasSettingsScreen = GameConfig::Instance()->Menus.UseScreenSettings;
    m_SettingsButton->SetActive(hasSettingsScreen);
    m_VibrationButton->SetActive(!hasSettingsScreen);
}

void Screen_Welcome::OnTapToStart()
{
    sdk::GameManager::Instance()->StartGame();
}
