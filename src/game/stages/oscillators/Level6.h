#pragma once

#include "game/stages/lines/ConnectLine.h"
#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"
#include "game/stages/lines/SwingingLine.h"

namespace engine {
class LineRenderer;
}

/// Four rows of dots that run up and down their tracks.
class Level6 final : public Project::LineStageOf<Level6> {
public:
    static const Project::LineDesign c_DESIGN;
    static const Level6Parameters& m_Parameters();
};

namespace Project::Level6Namespace {

/// A dot on a track along the line's y axis. The track flashes at each reversal.
class Line final : public SwingingLine<Level6> {
public:
    engine::Ref<engine::LineRenderer> m_Line;

private:
    void moveTo(float i_Reach) override;
    void onReversed() override;
    void updateVisuals() override;
    void lineFadeBounce();
};

/// Stands its lines in a row, from right to left.
class Segment final : public SegmentOf<Line> {
public:
    /// Where the track of that level stands.
    static float TrackX(int i_Level) { return c_FIRST_X - c_SPACING * static_cast<float>(i_Level); }

private:
    static constexpr float c_FIRST_X = 1.125f;
    static constexpr float c_SPACING = 0.25f;

    void spawnLine(Line& io_Line, const LineData& i_Data) override;
};

using ConnectLine = RingConnectLine;
using ConnectLineController = RingConnectLineController;

}  // namespace Project::Level6Namespace
