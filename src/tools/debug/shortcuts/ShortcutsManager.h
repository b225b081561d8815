#pragma once

#include "framework/core/Singleton.h"
#include "tools/debug/shortcuts/ShortcutsActions.h"

namespace MirvaneSDKSlim {

class ShortcutsManager;

/// Runs debug commands by name.
class ShortcutsManagerBase : public Singleton<ShortcutsManager> {
public:
    static inline engine::StaticEvent<> OnEditorPauseToggle;

    /// The switch of the key bindings. TriggerShortcut does not ask it.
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
    void DisableHook() override { SetGameManagerShortcutsEvents({}, {}, {}, {}, {}, {}, {}); }

    virtual void triggerShortcut(std::string_view i_Type);

private:
    bool m_IsShortcutsEnable = true;
    engine::Action<> m_OnSimulateLevelCompleted;
    engine::Action<> m_OnSimulateLevelFailedWithRevive;
    engine::Action<> m_OnSimulateLevelFailed;
    engine::Action<> m_OnSimulatePrevLevel;
    engine::Action<> m_OnSimulateNextLevel;
    engine::Action<> m_OnSimulateResetLevel;
    engine::Action<> m_OnSimulateResetGame;
};

class ShortcutsManager final : public ShortcutsManagerBase {
protected:
    /// The place for the commands named in ShortcutsActions.
    void triggerShortcut(std::string_view i_Type) override { ShortcutsManagerBase::triggerShortcut(i_Type); }
};

}  // namespace MirvaneSDKSlim
