#pragma once

#include "game/stages/lines/ConnectLine.h"
#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"
#include "game/stages/lines/SwingingLine.h"

namespace engine {
class LineRenderer;
}

/// Dots that slide along the diameters of four circles.
class Level5 final : public Project::LineStageOf<Level5> {
public:
    static const Project::LineDesign c_DESIGN;
    static const Level5Parameters& m_Parameters();
};

namespace Project::Level5Namespace {

/// A dot on a sine along the line's x axis. It pays each time it crosses the centre.
class Line final : public CircleLine<Level5> {
public:
    engine::Ref<engine::SceneObject> m_LeftPoint;
    engine::Ref<engine::SceneObject> m_RightPoint;
    engine::Ref<engine::LineRenderer> m_Line;

    void SetAngle(float i_Angle) { Owner()->SetLocalEuler({0, 0, i_Angle}); }
    /// Radians for each unit of the clock.
    void SetSpeed(float i_Speed) { m_Speed = i_Speed; }
    /// Radians by which each level leads the one below it.
    void SetOffset(float i_Offset) { m_Offset = i_Offset; }

private:
    void CreateHook() override;
    void onTimeUpdate(float i_Time) override;
    void updateVisuals() override;
    void spawnIncome() { pay(); }

    bool m_IsRight = true;  ///< The side on which it was last counted. It outlasts a stay in the pool.
    float m_Amplitude = 0;
    float m_Speed = 0;
    float m_Offset = 0;
};

/// Fans its lines evenly over half a turn.
class Segment final : public SegmentOf<Line> {
    void spawnLine(Line& io_Line, const LineData& i_Data) override;
    void updateLinesShape();
};

using ConnectLine = RingConnectLine;
using ConnectLineController = RingConnectLineController;

}  // namespace Project::Level5Namespace
