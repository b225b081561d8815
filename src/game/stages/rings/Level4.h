#pragma once

#include "game/stages/lines/ConnectLine.h"
#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"
#include "game/stages/lines/SwingingLine.h"

/// Four fans of pendulums, with the tips of each level joined into a ring.
class Level4 final : public Project::LineStageOf<Level4> {
public:
    static const Project::LineDesign c_DESIGN;
    static const Level4Parameters& m_Parameters();
};

namespace Project::Level4Namespace {

using Line = PendulumLine<Level4>;
using Segment = SegmentOf<Line>;
using ConnectLine = RingConnectLine;
using ConnectLineController = RingConnectLineController;

}  // namespace Project::Level4Namespace
