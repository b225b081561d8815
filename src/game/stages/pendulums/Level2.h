/*
 * Builds the pendulum stage from shared templates: Level2 passes itself to LineStageOf, and
 * aliases supply its line and the segment based on it.
 */
#pragma once

#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"
#include "game/stages/lines/SwingingLine.h"

/// Four fans of pendulums.
class Level2 final : public Project::LineStageOf<Level2> {
public:
    static const Project::LineDesign c_DESIGN;
    static const Level2Parameters& m_Parameters();
};

namespace Project::Level2Namespace {

using Line = PendulumLine<Level2>;
using Segment = SegmentOf<Line>;

}  // namespace Project::Level2Namespace
