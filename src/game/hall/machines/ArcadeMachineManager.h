#pragma once

#include "framework/core/Singleton.h"

class ArcadeMachine;

/// Knows the machines below its object.
class ArcadeMachineManager final : public sdk::Singleton<ArcadeMachineManager> {
public:
    /// One of the unlocked ones; null when there is none.
    ArcadeMachine* RandomMachine() const;
    const std::vector<engine::Ref<ArcadeMachine>>& Machines() const { return m_Machines; }

private:
    void ValidateHook() override;

    std::vector<engine::Ref<ArcadeMachine>> m_Machines;
};
