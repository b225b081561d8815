/*
 * Wires the two level arrows while the screen is enabled and rests both of them after a press on
 * either. The level events are subscribed on enable and dropped on disable in matching pairs.
 */
#include "game/stages/screens/Screen_Game.h"

#include "framework/core/flow/GameManagerBase.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/stages/LevelManager.h"

namespace {
constexpr float c_REST_SECONDS = 1;
}

void Screen_Game::EnableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Add(this, &Screen_Game::onLevelLoaded);
    LevelManager::OnLevelSwitched.Add(this, &Screen_Game::onLevelSwitched);
    m_NextLevelArrow->Setup({this, &Screen_Game::onNextClicked});
    m_PrevLevelArrow->Setup({this, &Screen_Game::onPrevClicked});
}

void Screen_Game::DisableHook()
{
    sdk::GameManagerBase::OnLevelLoaded.Remove(this, &Screen_Game::onLevelLoaded);
    LevelManager::OnLevelSwitched.Remove(this, &Screen_Game::onLevelSwitched);
}

void Screen_Game::deactivateButtons()
{
    setArrowsInteractable(false);
    // An earlier timer is dropped first. Otherwise it could switch the arrows back on before a
    // full second has passed since the latest press.
    m_DeactivateTween.Kill();
    m_DeactivateTween = tween::DelayedCall(this, c_REST_SECONDS, {this, [this] { setArrowsInteractable(true); }});
}

void Screen_Game::setArrowsInteractable(bool i_Value)
{
    m_NextLevelArrow->SetInteractable(i_Value);
    m_PrevLevelArrow->SetInteractable(i_Value);
}
