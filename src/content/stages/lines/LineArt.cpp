/*
 * Makes the parts that line stages are drawn from. An arc is a stroke through many points, while
 * hazes and beads are made of lights. Strokes and lights go on a new child of the parent, whereas
 * a trail joins an existing tip and is handed to its line. Segment objects are hung under the
 * frame's move root, where stages add their art to them.
 */
#include "content/stages/lines/LineArt.h"

#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_DEGREES_A_PIECE = 4;
constexpr float c_CORE_SHARE = 0.45f;

}  // namespace

LineRenderer* AddStroke(SceneObject* i_Parent, std::vector<Vec3> i_Points, const Pen& i_Pen)
{
    auto* stroke = i_Parent->AddChild("Stroke")->Add<LineRenderer>();
    // The stroke moves and turns with its parent. A caller whose points are in world space must
    // switch this back on.
    stroke->m_UseWorldSpace = false;
    stroke->SetPositions(std::move(i_Points));
    stroke->SetColor(i_Pen.Color);
    stroke->SetWidth(i_Pen.Width);
    stroke->SetSortingOrder(i_Pen.Order);
    stroke->SetSharedMaterial(Material::Neon());
    return stroke;
}

void AddArc(SceneObject* i_Parent, float i_Radius, float i_HalfAngle, const Pen& i_Pen)
{
    // Rounded up, so that no piece spans more than 4 degrees: a half angle of 180 gives 90 pieces,
    // and one of 45 gives 22.5, hence 23. The half angle must be above zero, since the count is a
    // divisor below.
    const float pieces = std::ceil(2 * i_HalfAngle / c_DEGREES_A_PIECE);
    std::vector<Vec3> points;
    // Includes the last piece, so there is one point more than pieces and a full circle ends where
    // it began.
    for (float piece = 0; piece <= pieces; ++piece)
        points.push_back(Euler(0, 0, Lerp(-i_HalfAngle, i_HalfAngle, piece / pieces)) * c_UP * i_Radius);
    AddStroke(i_Parent, std::move(points), i_Pen);
}

SpriteRenderer* AddLight(SceneObject* i_Parent, std::string i_Name, SpritePtr i_Sprite, float i_Size, int i_Order,
                         Color i_Color)
{
    auto* light = i_Parent->AddChild(std::move(i_Name))->Add<SpriteRenderer>();
    light->SetSprite(std::move(i_Sprite));
    light->SetSize(Vec2(i_Size));
    light->SetColor(i_Color);
    light->SetSortingOrder(i_Order);
    light->SetSharedMaterial(Material::Neon());
    return light;
}

void AddHaze(SceneObject* i_Parent, float i_Size, Color i_Color)
{
    // One order below the guides, so that strokes with the default order lie over it. The flat
    // material replaces the neon one from AddLight.
    AddLight(i_Parent, "Haze", Sprite::Glow(), i_Size, art::c_GUIDE_ORDER - 1, i_Color)
        ->SetSharedMaterial(Material::Flat());
}

SpriteRenderer* AddBead(SceneObject* i_Parent, float i_Size)
{
    const SpritePtr disc = Sprite::Load("stages/bead");
    SpriteRenderer* bead = AddLight(i_Parent, "Circle", disc, i_Size, art::c_DOT_ORDER);
    // A child of the bead, so it moves along, but with a renderer of its own, so it stays white
    // when the bead is coloured. A bead of 0.3 gets a core of 0.135.
    AddLight(bead->Owner(), "Core", disc, i_Size * c_CORE_SHARE, art::c_DOT_ORDER + 1, c_WHITE.WithAlpha(0.85f));
    return bead;
}

void AddTrail(Project::LineBase* io_Line, SceneObject* i_Tip, float i_Width, float i_Seconds)
{
    auto* trail = i_Tip->Add<TrailRenderer>();
    // No trail is left at first; the line holds the full time in m_TrailTime.
    trail->SetTime(0);
    trail->SetStartWidth(i_Width);
    trail->SetEndWidth(i_Width / 4);
    trail->SetSortingOrder(art::c_TRAIL_ORDER);
    trail->SetSharedMaterial(Material::Neon());
    io_Line->m_TrailRenderer = trail;
    io_Line->m_TrailTime = i_Seconds;
    io_Line->m_TrailStartAlpha = 0.85f;
    io_Line->m_TrailEndAlpha = 0;
}

SceneObject* AddSegmentObject(const StageFrame& i_Frame, Vec3 i_Position, Vec3 i_Degrees)
{
    SceneObject* segment = i_Frame.MoveRoot->AddChild("Segment", i_Position);
    segment->SetLocalEuler(i_Degrees);
    segment->AddChild("Lines");
    return segment;
}

SceneObject* AddTurnedSegment(const StageFrame& i_Frame, Vec2 i_FirstPosition, float i_FirstDegrees, int i_Quarters)
{
    // Negative angles about z turn clockwise: one quarter takes {-2.3, 2.3} to {2.3, 2.3}.
    const float turn = -90 * static_cast<float>(i_Quarters);
    // Position and angle turn together, so each copy faces the centre just as the first one does.
    return AddSegmentObject(i_Frame, Euler(0, 0, turn) * Vec3(i_FirstPosition, 0), {0, 0, i_FirstDegrees + turn});
}

}  // namespace content
