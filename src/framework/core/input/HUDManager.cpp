/*
 * Keeps the HUD in step with the game through events: resets and level switches set the level
 * text, level ends hide it, and phase changes pick the input mode. References to the child widgets
 * are collected on validation, before the hooks use them. The remaining methods pass fades,
 * progress and touches on to the widgets and the input manager.
 */
#include "framework/core/input/HUDManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/presentation/ProgressBar.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/coins/CoinUpdater.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/stages/LevelManager.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

// EnableHook and DisableHook walk the same two tables, so an event added here is both subscribed
// to and released.
constexpr std::array c_RESETS{&GameManagerBase::OnGameReset, &GameManagerBase::OnLevelReset};
// Both failures are listed because GameOver may go straight to the final one without raising
// OnLevelFailed.
constexpr std::array c_LEVEL_ENDS{&GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
                                  &GameManagerBase::OnLevelFailedNoContinue};

}  // namespace

void HUDManager::SetRefs()
{
    // Found by object name, so renaming the child in the scene breaks the lookup. m_LevelText and
    // m_CoinUpdater are not looked up here and have to be assigned from outside.
    m_InputButton = FindDeepChild<ExtendedButton>(Owner(), "Input");
    m_ProgressBar = FindDeepChild<ProgressBar>(Owner(), "ProgressBar");
    m_Canvas = Get<Canvas>();
    m_CanvasGroup = GetInChildren<CanvasGroup>();
}

void HUDManager::EnableHook()
{
    LevelManager::OnLevelSwitched.Add(this, &HUDManager::onLevelSwitched);
    m_InputButton->OnDownEvent.Add(this, &HUDManager::InputDown);
    m_InputButton->OnUpEvent.Add(this, &HUDManager::InputUp);
    for (auto* event : c_RESETS)
        event->Add(this, &HUDManager::onReset);
    for (auto* event : c_LEVEL_ENDS)
        event->Add(this, &HUDManager::onLevelFinished);
    GamePhaseController::OnPhaseChanged.Add(this, &HUDManager::onPhaseChanged);

    // Events raised before this point were missed, so the handlers are called once by hand: the
    // text shows the stored level, and the joystick starts switched on as for the global map.
    onReset();
    onPhaseChanged(eGamePhase::GlobalMap);
}

void HUDManager::DisableHook()
{
    LevelManager::OnLevelSwitched.Remove(this, &HUDManager::onLevelSwitched);
    m_InputButton->OnDownEvent.Remove(this, &HUDManager::InputDown);
    m_InputButton->OnUpEvent.Remove(this, &HUDManager::InputUp);
    for (auto* event : c_RESETS)
        event->Remove(this, &HUDManager::onReset);
    for (auto* event : c_LEVEL_ENDS)
        event->Remove(this, &HUDManager::onLevelFinished);
    GamePhaseController::OnPhaseChanged.Remove(this, &HUDManager::onPhaseChanged);
}

void HUDManager::onReset()
{
    // The reset event comes before the level is loaded, but storage is already right: the
    // shortcuts that change level write the number before they reset.
    showLevelNumber(StorageManager::Instance()->CurrentLevel());
    SetLevelTextVisibility(true);
}

// The switch is announced before storage has the new number.
void HUDManager::onLevelSwitched(int i_LevelNumber, bool /*i_IsInstant*/)
{
    // An argument of 4 shows "LEVEL 5".
    showLevelNumber(i_LevelNumber + 1);
}

void HUDManager::onPhaseChanged(eGamePhase i_Phase)
{
    // Writes to the shared configuration, which the input manager reads again at each press and
    // physics step, so the change takes effect without a call to it.
    GameConfig::Instance()->Input.IsUseJoystick = i_Phase == eGamePhase::GlobalMap;
}

void HUDManager::showLevelNumber(int i_Level)
{
    m_LevelText->SetText("LEVEL " + std::to_string(i_Level));
}

void HUDManager::SetLevelTextVisibility(bool i_IsVisible)
{
    // Switches the text's whole object on or off, not just its string.
    m_LevelText->Owner()->SetActive(i_IsVisible);
}

SceneObject* HUDManager::DefaultCoinsTarget() const
{
    return m_CoinUpdater->CoinMoveTarget()->Owner();
}

void HUDManager::Open(bool i_Animate)
{
    // A duration of 0 stands for no animation, so both cases use the same call.
    tween::Fade(m_CanvasGroup, 1, i_Animate ? GameConfig::Instance()->Menus.ScreenFadeInDuration : 0);
}

void HUDManager::Close(bool i_Animate)
{
    tween::Fade(m_CanvasGroup, 0, i_Animate ? GameConfig::Instance()->Menus.ScreenFadeOutDuration : 0);
}

void HUDManager::OpenProgressBar()
{
    m_ProgressBar->Open();
}

void HUDManager::CloseProgressBar()
{
    m_ProgressBar->Close();
}

void HUDManager::SetProgressBarProgress(float i_Progress)
{
    m_ProgressBar->SetProgress(i_Progress);
}

void HUDManager::InputDown(const PointerEvent&)
{
    // The event's own position is not used; the input manager reads the pointer itself.
    InputManager::Instance()->InputDown();
}

void HUDManager::InputUp(const PointerEvent&)
{
    InputManager::Instance()->InputUp();
}

}  // namespace MirvaneSDKSlim
