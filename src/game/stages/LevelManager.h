#pragma once

#include "framework/core/flow/LevelManagerBase.h"
#include "framework/core/utils/SerializedDictionary.h"
#include "game/stages/Level.h"

struct LevelsVariablesEditor;

/// Knows the stages below its object by their names, and switches between them.
class LevelManager final : public sdk::LevelManagerBase {
public:
    using LevelDictionary = KeltoSerializedDictionary<std::string, engine::Ref<Level>>;

    /// Raised first in every switch, before storage has the new number: the stage's index from 0, and true.
    static inline engine::StaticEvent<int, bool> OnLevelSwitched;
    /// For a switch that is announced ahead. None is.
    static inline engine::StaticEvent<int, bool> OnPreLevelSwitched;

    engine::Ref<Level> m_CurrentLevel;

    /// Makes the stage of the machine with that id the one active stage, and loads the level. An id without a stage
    /// logs an error and changes nothing.
    void EnterLevel(int i_LevelNumber);

    static bool IsSwitching() { return s_IsSwitching; }
    Level* CurrentLevel() const override { return m_CurrentLevel; }
    const LevelDictionary& Levels() const { return m_Levels; }
    int LevelsAmount() const { return m_Levels.Count(); }
    std::vector<std::string> LevelNames() const;

    /// Finds the stages. It stops, with an error, at the second of one name.
    void SetRefs();
    void CleanRefs() { m_Levels.Clear(); }

    void OnPrevLevelClicked() {}
    void OnNextLevelClicked() {}

private:
    static const LevelsVariablesEditor& m_LevelParameters();

    void ValidateHook() override { SetRefs(); }
    int m_CurrentLevelProgress() const override { return sdk::LevelData::c_FULL_PROGRESS; }
    void setNextLevelAndDataImpl() override {}

    Level* findLevel(int i_LevelNumber) const;
    void switchToLevel(int i_LevelNumber, bool i_IsForceStart);
    void disableAllLevels();

    static inline engine::PerRun<bool> s_IsSwitching{false};

    LevelDictionary m_Levels;
};
