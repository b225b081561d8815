#pragma once

#include "engine/scene/SceneObject.h"
#include "game/stages/squads/SaveSquadsLevel.h"

class LineArc;
struct LineArcSO;

/// A fan of swinging lines, which is full with one of each level.
class Squad final : public engine::Component {
public:
    /// Where a line hangs in its squad, and its scale there.
    static constexpr engine::Vec3 c_LINE_POSITION{0, 0.06f, 0};
    static constexpr engine::Vec3 c_LINE_SCALE{0.25f, 0.25f, 1};

    engine::Ref<Level1> m_SquadLevel;

    Level1* SquadLevel() const;
    int LineCount() const { return static_cast<int>(m_LineList.size()); }
    /// A level whose lines are all gone stays, with 0.
    const LineCounts& LinesByLevel() const { return m_LinesByLevel; }
    int GetLineCount(int i_Level) const;

    bool CanAddLine() const { return lowestMissingLevel().has_value(); }
    /// Of the lowest level that it lacks, if any.
    void AddLine();
    void CleanSquad();
    void LoadSquad(const SaveSquadsLevel::SquadData& i_Data);

    bool CanMergeLines(int i_Level) const;
    /// The level's count while that is too low to merge; from there on -1, -2, and so on.
    int GetPotential(int i_Level) const;
    /// Turns lines of the lowest level that has enough into one of the next. The top level never merges.
    void MergeLines();

private:
    std::optional<int> lowestMissingLevel() const;
    void addLine(int i_Level);
    void addLine(const LineArcSO& i_LineSO);
    void removeLine(LineArc* i_Line);
    /// The last that came of that level.
    void removeLines(int i_Level, int i_DeleteAmount);
    bool canMergeLines() const;
    void mergeLines();
    void mergeLines(int i_LineLevel);

    std::vector<engine::Ref<LineArc>> m_LineList;
    LineCounts m_LinesByLevel;
};
