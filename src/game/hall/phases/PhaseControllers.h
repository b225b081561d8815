#pragma once

#include "engine/scene/Component.h"

enum class eGamePhase;

/// Shows a root in one phase only. It must stand outside that root.
class PhaseRootController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_Root;

protected:
    void EnableHook() override;
    void DisableHook() override;
    virtual void onPhaseChanged(eGamePhase i_Phase) = 0;
};

class ArcadeMachinePhaseController final : public PhaseRootController {
private:
    void EnableHook() override;
    void onPhaseChanged(eGamePhase i_Phase) override;
};

/// Also plays the way out of a machine.
class GlobalMapPhaseController final : public PhaseRootController {
private:
    void onPhaseChanged(eGamePhase i_Phase) override;
};
