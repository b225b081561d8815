#pragma once

#include "framework/core/Singleton.h"
#include "tools/debug/shortcuts/ShortcutsActions.h"

#include <map>

namespace MirvaneSDKSlim {

class ShortcutsManager;

/// Runs debug commands by name.
class ShortcutsManagerBase : public Singleton<ShortcutsManager> {
public:
    static bool IsShortcutsEnable();
    static void SetIsShortcutsEnable(bool i_IsEnabled);

    /// Does nothing outside debug mode, or for a name that it does not know.
    void TriggerShortcut(std::string_view i_Type);
    /// They are forgotten when this component is disabled.
    void SetGameManagerShortcutsEvents(engine::Action<> i_LevelCompleted, engine::Action<> i_LevelFailedWithRevive,
                                       engine::Action<> i_LevelFailed, engine::Action<> i_PrevLevel,
                                       engine::Action<> i_NextLevel, engine::Action<> i_ResetLevel,
                                       engine::Action<> i_ResetGame);

protected:
    void DisableHook() override { m_GameManagerActions.clear(); }

    virtual void triggerShortcut(std::string_view i_Type);

private:
    bool m_IsShortcutsEnable = true;
    std::map<std::string_view, engine::Action<>> m_GameManagerActions;
};

class ShortcutsManager final : public ShortcutsManagerBase {};

}  // namespace MirvaneSDKSlim
