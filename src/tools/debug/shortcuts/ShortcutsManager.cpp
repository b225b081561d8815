#include "tools/debug/shortcuts/ShortcutsManager.h"

#include "game/hall/config/GameConfig.h"

using engine::Action;

namespace MirvaneSDKSlim {

bool ShortcutsManagerBase::IsShortcutsEnable()
{
    return Instance()->m_IsShortcutsEnable;
}

void ShortcutsManagerBase::SetIsShortcutsEnable(bool i_IsEnabled)
{
    Instance()->m_IsShortcutsEnable = i_IsEnabled;
}

void ShortcutsManagerBase::TriggerShortcut(std::string_view i_Type)
{
    if (GameConfig::Instance()->Debug.DebugMode())
        triggerShortcut(i_Type);
}

void ShortcutsManagerBase::SetGameManagerShortcutsEvents(Action<> i_LevelCompleted, Action<> i_LevelFailedWithRevive,
                                                         Action<> i_LevelFailed, Action<> i_PrevLevel,
                                                         Action<> i_NextLevel, Action<> i_ResetLevel,
                                                         Action<> i_ResetGame)
{
    m_GameManagerActions = {
        {ShortcutsActions::LevelComplete, i_LevelCompleted},
        {ShortcutsActions::LevelFailedWithRevive, i_LevelFailedWithRevive},
        {ShortcutsActions::LevelFailed, i_LevelFailed},
        {ShortcutsActions::PrevLevel, i_PrevLevel},
        {ShortcutsActions::NextLevel, i_NextLevel},
        {ShortcutsActions::ResetLevel, i_ResetLevel},
        {ShortcutsActions::ResetGame, i_ResetGame},
    };
}

void ShortcutsManagerBase::triggerShortcut(std::string_view i_Type)
{
    if (const auto action = m_GameManagerActions.find(i_Type); action != m_GameManagerActions.end())
        action->second();
}

}  // namespace MirvaneSDKSlim
