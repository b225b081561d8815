/*
 * Links neighbouring levels within each segment. A rebuild, delayed by a second, drops the links
 * and makes them anew from the segments' lists, while a line added later gets just one link, to
 * the level below it.
 */
#include "game/stages/logos/LogoChain.h"

#include "game/stages/logos/Level3.h"

namespace Project::Level3Namespace {
namespace {

constexpr std::string_view k_Rebuild = "connectCirclesWithinSameSegment";
constexpr float c_REBUILD_DELAY = 1;

}  // namespace

void ConnectLine::Initialize(LineBase* i_Line1, LineBase* i_Line2)
{
    ConnectLineBase::Initialize(i_Line1, i_Line2);
    // Places the link at once instead of waiting for the next LateFrameHook.
    follow();
}

void ConnectLineController::EnableHook()
{
    Level3::OnLineAddedHolder.Add(this, &ConnectLineController::onCircleAdded);
    Level3::OnInit.Add(this, &ConnectLineController::onLevelLoaded);
    // OnInit may have been raised before this was enabled, so a rebuild is scheduled here too.
    onLevelLoaded();
}

void ConnectLineController::DisableHook()
{
    Level3::OnLineAddedHolder.Remove(this, &ConnectLineController::onCircleAdded);
    Level3::OnInit.Remove(this, &ConnectLineController::onLevelLoaded);
}

void ConnectLineController::onLevelLoaded()
{
    // Leaves one rebuild pending when calls come close together, timed from the latest.
    CancelCall(k_Rebuild);
    CallLater(k_Rebuild, c_REBUILD_DELAY, &ConnectLineController::connectCirclesWithinSameSegment);
}

void ConnectLineController::onCircleAdded(LineBase* i_Line)
{
    const auto* segment = i_Line->Owner()->GetInParents<Segment>();
    // For level 0 the lookup of level -1 gives null.
    spawnConnectLine(segment->LineInPlay(i_Line->Data().Level() - 1), i_Line);
}

void ConnectLineController::connectCirclesWithinSameSegment()
{
    removeAllLinks();
    for (const SegmentBase* segment : m_Level->Segments())
        for (int level = 1; level < segment->LineAmount(); ++level)
            spawnConnectLine(segment->LineInPlay(level - 1), segment->LineInPlay(level));
}

}  // namespace Project::Level3Namespace
