#include "tools/debug/shortcuts/ShortcutsManager.h"

#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsManager.h"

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
    m_OnSimulateLevelCompleted = std::move(i_LevelCompleted);
    m_OnSimulateLevelFailedWithRevive = std::move(i_LevelFailedWithRevive);
    m_OnSimulateLevelFailed = std::move(i_LevelFailed);
    m_OnSimulatePrevLevel = std::move(i_PrevLevel);
    m_OnSimulateNextLevel = std::move(i_NextLevel);
    m_OnSimulateResetLevel = std::move(i_ResetLevel);
    m_OnSimulateResetGame = std::move(i_ResetGame);
}

void ShortcutsManagerBase::triggerShortcut(std::string_view i_Type)
{
    using Names = ShortcutsActions;
    DebugVariablesEditor& debug = GameConfig::Instance()->Debug;
    const std::pair<std::string_view, Action<>> commands[] = {
        {Names::LevelComplete, m_OnSimulateLevelCompleted},
        {Names::LevelFailedWithRevive, m_OnSimulateLevelFailedWithRevive},
        {Names::LevelFailed, m_OnSimulateLevelFailed},
        {Names::PrevLevel, m_OnSimulatePrevLevel},
        {Names::NextLevel, m_OnSimulateNextLevel},
        {Names::ResetLevel, m_OnSimulateResetLevel},
        {Names::ResetGame, m_OnSimulateResetGame},
        {Names::ToggleGameLoopButtons, [&] { debug.SetShowGameLoopButtons(!debug.ShowGameLoopButtons()); }},
        {Names::ShowBanner, [] { AdsManager::Instance()->ShowBanner("ShortcutsActions.ShowBanner"); }},
        {Names::HideBanner, [] { AdsManager::Instance()->HideBanner(); }},
        {Names::EditorPauseToggle, [] { OnEditorPauseToggle(); }},
    };
    for (const auto& [name, run] : commands)
        if (name == i_Type)
            run();
}

}  // namespace MirvaneSDKSlim
