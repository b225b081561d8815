/*
 * Builds the stages of Level2 and Level4, whose lines are a bead on a stick that swings about a
 * pivot. One template makes the function that builds a line for either stage, and one helper draws
 * a segment's arcs from that stage's own table. The stages differ in sizes, colours and where the
 * pivots stand. The frame has to come first, as the segments are added to it.
 */
#include "content/stages/lines/LineArt.h"
#include "content/stages/lines/LineStages.h"
#include "game/stages/pendulums/Level2.h"
#include "game/stages/rings/Level4.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_RING_PIVOT_DISTANCE = 4.4f;

template <class Stage>
Builder pendulum(float i_StickWidth, float i_BeadSize)
{
    // Captures by value, because the function is called after the two parameters are gone.
    return [=](SceneObject* i_Root) {
        auto* line = i_Root->Add<Project::PendulumLine<Stage>>();
        line->m_SortingGroup = i_Root->Add<SortingGroup>();
        line->m_Base = AddLight(i_Root, "Base", Sprite::Load("stages/bead"), 0.42f, art::c_DOT_ORDER);
        line->m_Line = AddLight(i_Root, "Stick", Sprite::Load("stages/stick"), i_StickWidth, art::c_TRACK_ORDER);
        // The middle of the lower edge, so the stick's foot stays at the pivot whatever its
        // length.
        line->m_Line->m_Pivot = {0.5f, 0};
        line->m_Circle = AddBead(i_Root, i_BeadSize);
        // The trail goes on the bead's own object, so it is drawn where the bead passes and not at
        // the pivot.
        AddTrail(line, line->m_Circle->Owner(), i_BeadSize * 0.7f, 0.45f);
    };
}

/// The way of every level, bought or not, with a stop at either end.
void addFan(SceneObject* i_Segment, const PendulumTable& i_Table, float i_Opacity)
{
    for (const auto& level : i_Table.Data) {
        AddArc(i_Segment, level.LineLength(), level.MaxAngle(), {level.Color().WithAlpha(i_Opacity)});
        // A positive angle leans to the left: 90 degrees at length 2 puts the stop at (-2, 0). The
        // stops keep the level's full colour while the arc between them is faded.
        for (const float angle : {-level.MaxAngle(), level.MaxAngle()})
            AddLight(i_Segment, "Stop", Sprite::Load("stages/bead"), 0.1f, art::c_GUIDE_ORDER, level.Color())
                ->Owner()
                ->SetLocalPosition(Euler(0, 0, angle) * c_UP * level.LineLength());
    }
    AddLight(i_Segment, "Hub", Sprite::Load("effects/star"), 0.28f, art::c_HUB_ORDER);
}

}  // namespace

// A sunset flower: four petals about one pivot.
void BuildPendulumStage(const GameScene& i_Scene)
{
    const StageLook look{"Level 02",
                         {Color::Hex(0x16062E), Color::Hex(0x3D0B33), Color::Hex(0xFF6A4D)},
                         {{{3.3f, {0, 2.1f}}, {4.5f}, {4.6f}, {4.6f}}}};
    const StageFrame frame = AddLineStage<Level2>(i_Scene, look, pendulum<Level2>(0.05f, 0.32f));
    // The second petal lies opposite the first, so the order of creation is not the order round
    // the flower.
    for (const int quarters : {0, 2, 1, 3}) {
        SceneObject* segment = AddTurnedSegment(frame, {0, 0}, 0, quarters);
        segment->Add<Project::Level2Namespace::Segment>();
        addFan(segment, Level2::m_Parameters().Data, 0.42f);
    }
}

// Four chimes that hang towards the centre, and weave squares between them.
void BuildRingStage(const GameScene& i_Scene)
{
    const StageLook look{"Level 04",
                         {Color::Hex(0x02161F), Color::Hex(0x06302E), Color::Hex(0x2EE6B0)},
                         {{{3.2f, {0, 2.6f}}, {4.1f, {0.8f, 0.8f}}, {4.8f}, {4.8f}}}};
    const StageFrame frame = AddLineStage<Level4>(i_Scene, look, pendulum<Level4>(0.03f, 0.28f));
    frame.Root->Add<Project::Level4Namespace::ConnectLineController>();
    for (const int quarters : {0, 1, 2, 3}) {
        // The half turn makes the fan open towards the centre. A line of length 3 then swings down
        // to 4.4 - 3 = 1.4 from it.
        SceneObject* segment = AddTurnedSegment(frame, {0, c_RING_PIVOT_DISTANCE}, 180, quarters);
        segment->Add<Project::Level4Namespace::Segment>();
        addFan(segment, Level4::m_Parameters().Data, 0.26f);
    }
}

}  // namespace content
