#include "tools/debug/shortcuts/GameLoopDebugButton.h"

#include "framework/core/flow/GameManager.h"
#include "game/hall/config/GameConfig.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

namespace MirvaneSDKSlim::inline Debugging {
namespace {

/// In the order of eGameLoopDebugType.
constexpr std::array k_Shortcuts{
    ShortcutsActions::LevelComplete, ShortcutsActions::LevelFailedWithRevive,
    ShortcutsActions::LevelFailed,   ShortcutsActions::PrevLevel,
    ShortcutsActions::NextLevel,     ShortcutsActions::ResetLevel,
    ShortcutsActions::ResetGame,     ShortcutsActions::ToggleGDPRScreen,
};

}  // namespace

void GameLoopDebugButton::Click()
{
    const auto index = static_cast<size_t>(m_Type);
    ShortcutsManager::Instance()->TriggerShortcut(index < k_Shortcuts.size() ? k_Shortcuts[index] : "");
}

void GameLoopDebugButton::SetRefs()
{
    m_Button = Get<ExtendedButton>();
    Owner()->SetName(engine::EnumName(m_Type));
}

void GameLoopDebugButtonManager::EnableHook()
{
    SwitchButtonsState->OnClick.Add(this, [this] { m_ShowButtons = !m_ShowButtons; });
    HideButton->OnClick.Add([] { GameConfig::Instance()->Debug.SetShowGameLoopButtons(false); });
}

void GameLoopDebugButtonManager::DisableHook()
{
    SwitchButtonsState->OnClick.Clear();
    HideButton->OnClick.Clear();
}

void GameLoopDebugButtonManager::FrameHook()
{
    const eGameState state = GameManager::Instance()->GameState;
    const bool isVisible = (state == eGameState::Playing || state == eGameState::Idle) &&
                           GameConfig::Instance()->Debug.ShowGameLoopButtons();
    SwitchButtonsState->Owner()->SetActive(isVisible);
    HideButton->Owner()->SetActive(isVisible);
    ButtonsParent->SetActive(isVisible && m_ShowButtons);
}

}  // namespace MirvaneSDKSlim::inline Debugging
