#pragma once

#include "framework/core/Singleton.h"

/// Inside a machine, or in the hall.
enum class eGamePhase { ArcadeMachine, GlobalMap };

/// Switches between the hall and the inside of a machine. A switch is only its event: no phase is stored.
class GamePhaseController final : public sdk::Singleton<GamePhaseController> {
public:
    static inline engine::StaticEvent<eGamePhase> OnPhaseChanged;

    engine::Ref<engine::SceneObject> m_GlobalMapPhaseRoot;
    engine::Ref<engine::SceneObject> m_ArcadeGameRoot;

    /// The parent of the hall's customers and pickups.
    engine::SceneObject* GlobalMapPhaseRoot() const { return m_GlobalMapPhaseRoot; }
    engine::SceneObject* ArcadeGameRoot() const { return m_ArcadeGameRoot; }

private:
    void EnableHook() override;
    void DisableHook() override;

    void switchState(eGamePhase i_Phase) { OnPhaseChanged(i_Phase); }
    void enterArcadeMachine(int i_MachineId);
    void exitArcadeMachine() { enterGlobalMap(); }
    void enterGlobalMap() { switchState(eGamePhase::GlobalMap); }
    void onGameLaunch() { enterGlobalMap(); }
};
