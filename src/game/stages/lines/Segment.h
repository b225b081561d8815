#pragma once

#include "game/stages/lines/Line.h"

namespace Project {

/// A quarter of a stage. It holds at most one line of each level, in level order, under its descendant "Lines".
class SegmentBase : public engine::Component {
public:
    /// Lines that the pool has taken back stay listed until the next Initialize.
    const std::vector<engine::Ref<LineBase>>& Lines() const { return m_Lines; }
    int LineAmount() const { return static_cast<int>(m_Lines.size()); }
    /// Null unless the line of that level stands in the segment.
    LineBase* LineInPlay(int i_Level) const;

    void SetId(int i_Id) { m_Id = i_Id; }
    /// Empties the segment, and hides it unless it is the first.
    void Initialize();
    /// Shows the segment and adds the next level. Null when it is full.
    virtual LineBase* SpawnLine() = 0;

protected:
    explicit SegmentBase(ePoolType i_LinePool) : m_LinePool(i_LinePool) {}

    void ValidateHook() override;
    /// From the pool to the segment's origin, and to the end of the list.
    LineBase* takeLine();

private:
    void removeAllLines();

    const ePoolType m_LinePool;
    std::vector<engine::Ref<LineBase>> m_Lines;
    engine::Ref<engine::SceneObject> m_LinesParent;
    int m_Id = 0;
};

template <class Line>
class SegmentOf : public SegmentBase {
public:
    SegmentOf() : SegmentBase(Line::Stage::c_DESIGN.LinePool) {}

    Line* SpawnLine() final
    {
        const auto& levels = Line::Stage::m_Parameters().Data.Data;
        if (LineAmount() >= std::ssize(levels))
            return nullptr;
        const auto& data = levels[LineAmount()];
        auto* line = static_cast<Line*>(takeLine());
        spawnLine(*line, data);
        return line;
    }

protected:
    /// Readies a line that has just joined.
    virtual void spawnLine(Line& io_Line, const typename Line::LineData& i_Data) { io_Line.Initialize(i_Data); }
};

}  // namespace Project
