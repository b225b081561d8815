#pragma once

#include "framework/core/utils/SerializedDictionary.h"

class Level1;

/// Counts by line level, in the order in which the levels first came.
using LineCounts = sdk::SerializedDictionary<int, int>;

/// The squads stage's state, as it is kept in the preference store.
struct SaveSquadsLevel {
    static constexpr std::string_view k_KEY = "Level1";
    /// Play gives one line of a level to a squad; a record may hold a few more.
    static constexpr int c_MOST_LINES_OF_A_LEVEL = 8;

    struct SquadData {
        LineCounts LinesByLevel;
    };

    std::vector<SquadData> Squads;  ///< Hidden ones too.
    int SquadCount = 1;
    int IncomeLevel = 0;

    SaveSquadsLevel() = default;
    explicit SaveSquadsLevel(const Level1& i_SquadLevel);

    static void Save(const Level1& i_Data);
    /// None when there is no record, or it does not parse.
    static std::optional<SaveSquadsLevel> TryLoad();
    static bool Exists();
    static void DeleteSaveFile();

    /// Drops what the stage has no place for, and the lines of squads that are not in use.
    void CutToFit(const Level1& i_Stage);
};
