/*
 * Builds the level 3 stage: a frame with its controller, then four copies of one boxed screen,
 * each with a grid, a border, trigger walls and a path for every loaded loop. Half the logo
 * table's size, taken once, sets the views, the screens' centres and the walls alike, so they move
 * together when the table changes. All four screens share one set of loops, stored about a box's
 * centre, and the turn of each segment makes the mirror image. The function that builds a logo is
 * only handed on to AddLineStage.
 */
#include "content/stages/lines/LineArt.h"
#include "content/stages/lines/LineStages.h"
#include "content/stages/lines/LogoLoops.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stages/logos/Level3.h"
#include "game/stages/logos/LogoChain.h"
#include "game/stages/logos/SplinePath.h"

using namespace engine;

namespace content {
namespace {

namespace design = Project::Level3Namespace;

constexpr int c_LOGO_LAYER = 16;  ///< Does not meet itself: logos pass through each other unpaid.
constexpr float c_LOGO_SIZE = 0.54f;
constexpr float c_LOGO_COLLIDER_RADIUS = 0.02f;
/// How far the walls' triggers reach into a loop. No bounce at boost speed fits between two physics steps.
constexpr float c_TRIGGER_DEPTH = 0.15f;
constexpr float c_BOX_MARGIN = 0.3f;  ///< From the edge of the loops to the box's frame.
constexpr float c_BOX_GAP = 0.08f;
constexpr int c_GRID_CELLS = 8;
constexpr Color c_BOX_COLOR = Color::Hex(0x2EC8F0);

void buildLogo(SceneObject* i_Root)
{
    auto* line = i_Root->Add<design::Line>();
    line->m_SortingGroup = i_Root->Add<SortingGroup>();
    line->m_SplinePositioner = i_Root->Add<SplinePositioner>();
    line->m_Glow = AddLight(i_Root, "Glow", Sprite::Glow(), c_LOGO_SIZE * 2.4f, art::c_TRACK_ORDER);
    line->m_Base = AddLight(i_Root, "Base", Sprite::Load("stages/badge"), c_LOGO_SIZE, art::c_DOT_ORDER);
    line->m_DVD = AddLight(i_Root, "Logo", Sprite::Load("stages/comet"), c_LOGO_SIZE, art::c_DOT_ORDER + 1);
    line->m_GlowAlpha = 0.25f;
    AddTrail(line, i_Root, 0.2f, 0.9f);

    i_Root->SetLayer(c_LOGO_LAYER);
    i_Root->Add<Rigidbody2D>()->SetKinematic(true);
    i_Root->Add<CircleCollider2D>(c_LOGO_COLLIDER_RADIUS)->m_IsTrigger = true;
}

void addScreen(SceneObject* i_Segment, Vec2 i_Half)
{
    AddHaze(i_Segment, i_Half.x * 3, c_BOX_COLOR.WithAlpha(0.1f));
    const Vec3 right = c_RIGHT * i_Half.x;
    const Vec3 up = c_UP * i_Half.y;
    for (int cell = 1; cell < c_GRID_CELLS; ++cell) {
        // Runs from -0.75 at cell 1 through 0 at cell 4 to 0.75 at cell 7. The two outermost lines
        // are left to the border below. The cast keeps the division from being done in whole
        // numbers.
        const float across = 2 * static_cast<float>(cell) / c_GRID_CELLS - 1;
        const Pen faint{c_BOX_COLOR.WithAlpha(0.1f)};
        AddStroke(i_Segment, {right * across - up, right * across + up}, faint);
        AddStroke(i_Segment, {up * across - right, up * across + right}, faint);
    }
    // Four corners give three sides; the loop flag draws the fourth.
    AddStroke(i_Segment, {-right - up, right - up, right + up, up - right}, {c_BOX_COLOR.WithAlpha(0.85f), 0.045f})
        ->m_IsLoop = true;
}

}  // namespace

// Four screens, each the mirror image of its neighbours.
void BuildLogoStage(const GameScene& i_Scene)
{
    const LogoTable& table = Level3::m_Parameters().Data;
    const Vec2 half = Vec2(table.Width, table.Height) / 2.f;
    // The border stands at half + 0.3 from a screen's centre, so its inner edge is 0.08 from the
    // stage's axes and neighbouring borders are 0.16 apart.
    const Vec2 centre = half + c_BOX_MARGIN + c_BOX_GAP;
    const float whole = centre.x * 2.06f;
    const StageLook look{"Level 03",
                         {Color::Hex(0x05081F), Color::Hex(0x141452), Color::Hex(0x2EE6F0)},
                         {{{centre.x * 1.1f, centre}, {whole, {0, centre.y}}, {whole}, {whole}}}};
    const StageFrame frame = AddLineStage<Level3>(i_Scene, look, buildLogo);
    frame.Root->Add<design::ConnectLineController>();
    LayerTable::SetMeet(c_LOGO_LAYER, c_LOGO_LAYER, false);

    const std::vector<LogoLoop> loops = LoadLogoLoops();
    // The order suits the views above: the first looks at the screen at (1, 1), and the second is
    // centred between the first two.
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // A half turn about y flips x, and one about x flips y. For side (-1, 1) the turn is (0,
        // 180, 0), which takes a loop's point (0.5, 0.2) to (-0.5, 0.2).
        const Vec3 mirror(side.y < 0 ? 180 : 0, side.x < 0 ? 180 : 0, 0);
        SceneObject* segment = AddSegmentObject(frame, Vec3(centre * side, 0), mirror);
        segment->Add<design::Segment>();
        addScreen(segment, half + c_BOX_MARGIN);
        AddWalls(segment, half - c_TRIGGER_DEPTH, true);
        for (const LogoLoop& loop : loops)
            segment->AddChild("Loop")->Add<SplinePath>()->SetLocalPoints(loop);
    }
}

}  // namespace content
