/*
 * Builds two stages of moving dots, each from four copies of one segment turned about the stage's
 * centre. A stage first makes its frame, which also defines the pool of its lines with the builder
 * passed in, and then adds a controller to the root and the four segments. The line builders give
 * a pooled line its stroke, its bead and a trail on that bead. The dial and the harp are the fixed
 * art of a segment, drawn once.
 */
#include "content/stages/lines/LineArt.h"
#include "content/stages/lines/LineStages.h"
#include "game/stages/diameters/Level5.h"
#include "game/stages/oscillators/Level6.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_DIAL_RADIUS = 2;
constexpr float c_DIAL_OFFSET = 2.3f;  ///< Of a dial's centre from the stage's, along both axes.
constexpr int c_DIAL_MARKS = 40;
constexpr Color c_DIAL_COLOR = Color::Hex(0xB58CFF);

constexpr float c_HARP_OFFSET = 2.45f;
constexpr Color c_HARP_COLOR = Color::Hex(0x7FB2FF);

void buildDiameter(SceneObject* i_Root)
{
    auto* line = i_Root->Add<Project::Level5Namespace::Line>();
    line->m_LeftPoint = i_Root->AddChild("Left Point", -c_RIGHT * c_DIAL_RADIUS);
    line->m_RightPoint = i_Root->AddChild("Right Point", c_RIGHT * c_DIAL_RADIUS);
    line->m_Line = AddStroke(i_Root, {c_ZERO, c_ZERO}, {c_DIAL_COLOR.WithAlpha(0.3f)});
    line->m_Circle = AddBead(i_Root, 0.3f);
    AddTrail(line, line->m_Circle->Owner(), 0.2f, 0.35f);
}

void addDial(SceneObject* i_Segment)
{
    AddHaze(i_Segment, c_DIAL_RADIUS * 2.6f, c_DIAL_COLOR.WithAlpha(0.14f));
    // 180 degrees to either side closes the arc into a full circle.
    AddArc(i_Segment, c_DIAL_RADIUS, 180, {c_DIAL_COLOR.WithAlpha(0.8f), 0.035f});
    for (int mark = 0; mark < c_DIAL_MARKS; ++mark) {
        // The marks are 360 / 40 = 9 degrees apart, and mark 0 is at the top.
        const Vec3 rim = Euler(0, 0, 360.f * static_cast<float>(mark) / c_DIAL_MARKS) * c_UP * c_DIAL_RADIUS;
        // Marks start just off the rim, at 2.08, and end at 2.2 if even and at 2.12 if odd. The
        // count must be even for long and short to alternate where the circle closes.
        AddStroke(i_Segment, {rim * 1.04f, rim * (mark % 2 ? 1.06f : 1.1f)}, {c_DIAL_COLOR.WithAlpha(0.5f)});
    }
    AddLight(i_Segment, "Hub", Sprite::Load("effects/spark"), 0.45f, art::c_TRACK_ORDER);
}

void buildOscillator(SceneObject* i_Root)
{
    // The same reach as the strings of addHarp, so a line's track can lie along its string from
    // peg to peg.
    const Vec3 end = c_UP * Level6::m_Parameters().Data.MoveDistance;
    auto* line = i_Root->Add<Project::Level6Namespace::Line>();
    line->m_Line = AddStroke(i_Root, {-end, end}, {.Order = art::c_TRACK_ORDER});
    line->m_Circle = AddBead(i_Root, 0.23f);
    AddTrail(line, line->m_Circle->Owner(), 0.16f, 0.35f);
}

/// Two pegs and a faint string for every level, bought or not.
void addHarp(SceneObject* i_Segment)
{
    using Project::Level6Namespace::Segment;
    const OscillatorTable& table = Level6::m_Parameters().Data;
    AddHaze(i_Segment, table.MoveDistance * 4, c_HARP_COLOR.WithAlpha(0.14f));
    for (const auto& level : table.Data) {
        // The game's own segment supplies the spacing, so a change there moves the strings and
        // pegs along.
        const Vec3 middle = c_RIGHT * Segment::TrackX(level.Level());
        const Vec3 reach = c_UP * table.MoveDistance;
        AddStroke(i_Segment, {middle - reach, middle + reach}, {c_HARP_COLOR.WithAlpha(0.16f), 0.015f});
        for (const Vec3& peg : {middle - reach, middle + reach})
            AddLight(i_Segment, "Peg", Sprite::Load("stages/bead"), 0.09f, art::c_TRAIL_ORDER, level.Color())
                ->Owner()
                ->SetLocalPosition(peg);
    }
}

}  // namespace

// Four dials, in each of which the dots make a wheel that rolls round the rim.
void BuildDiameterStage(const GameScene& i_Scene)
{
    // The first view frames the upper left dial and the second the upper two. The last two show
    // the whole stage, whose rims reach 2.3 + 2 = 4.3, within the half side of 4.7.
    const StageLook look{"Level 05",
                         {Color::Hex(0x0D0630), Color::Hex(0x2A0A4A), Color::Hex(0xB45BFF)},
                         {{{2.6f, {-c_DIAL_OFFSET, c_DIAL_OFFSET}}, {4.7f, {0, c_DIAL_OFFSET}}, {4.7f}, {4.7f}}}};
    const StageFrame frame = AddLineStage<Level5>(i_Scene, look, buildDiameter);
    frame.Root->Add<Project::Level5Namespace::ConnectLineController>();
    for (const int quarters : {0, 1, 2, 3}) {
        SceneObject* segment = AddTurnedSegment(frame, {-c_DIAL_OFFSET, c_DIAL_OFFSET}, 0, quarters);
        segment->Add<Project::Level5Namespace::Segment>();
        addDial(segment);
    }
}

// Four harps in a cross.
void BuildOscillatorStage(const GameScene& i_Scene)
{
    // The first view frames the top harp. The second is centred between the top and the right one,
    // at 2.45 / 2 = 1.225 on both axes, and the last two are centred on the stage.
    const StageLook look{"Level 06",
                         {Color::Hex(0x030B26), Color::Hex(0x082552), Color::Hex(0x3D8BFF)},
                         {{{1.6f, {0, c_HARP_OFFSET}}, {2.9f, Vec2(c_HARP_OFFSET / 2)}, {3.9f}, {3.9f}}}};
    const StageFrame frame = AddLineStage<Level6>(i_Scene, look, buildOscillator);
    frame.Root->Add<Project::Level6Namespace::ConnectLineController>();
    for (const int quarters : {0, 1, 2, 3}) {
        SceneObject* segment = AddTurnedSegment(frame, {0, c_HARP_OFFSET}, 0, quarters);
        segment->Add<Project::Level6Namespace::Segment>();
        addHarp(segment);
    }
}

}  // namespace content
