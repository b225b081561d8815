#pragma once

#include "framework/core/Singleton.h"

/// Inside a machine, or in the hall.
enum class eGamePhase { ArcadeMachine, GlobalMap };

/// Switches between the hall and the inside of a machine.
class GamePhaseController final : public sdk::Singleton<GamePhaseController> {
public:
    static inline engine::StaticEvent<eGamePhase> OnPhaseChanged;

    engine::Ref<engine::SceneObject> m_GlobalMapPhaseRoot;
    engine::Ref<engine::SceneObject> m_ArcadeGameRoot;

    /// The parent of the hall's customers and pickups.
    engine::SceneObject* GlobalMapPhaseRoot() const { return m_GlobalMapPhaseRoot; }
    engine::SceneObject* ArcadeGameRoot() const { return m_ArcadeGameRoot; }

private:
    void EnableHook() override { OnPhaseChanged(eGamePhase::GlobalMap); }
};
