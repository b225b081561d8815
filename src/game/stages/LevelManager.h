#pragma once

#include "framework/core/flow/LevelManagerBase.h"
#include "game/stages/Level.h"

/// Knows the stages, and which of them is current.
class LevelManager final : public sdk::LevelManagerBase {
public:
    /// Raised first in every switch, before storage has the new number: the stage's index from 0, and true.
    static inline engine::StaticEvent<int, bool> OnLevelSwitched;

    engine::Ref<Level> m_CurrentLevel;

    void EnterLevel(int /*i_MachineId*/) {}
    static bool IsSwitching() { return false; }
    Level* CurrentLevel() const override { return m_CurrentLevel; }

private:
    int m_CurrentLevelProgress() const override { return sdk::LevelData::c_FULL_PROGRESS; }
    void setNextLevelAndDataImpl() override {}
};
