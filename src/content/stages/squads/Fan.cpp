/*
 * Draws the fan that a squad's lines swing in, and builds the lines themselves. AddFan makes a
 * Track for each level, then the walls and the hub. A Track lays out its strokes once when
 * attached, and from then on each late frame only recolours them and moves its ripple, by the
 * stage's clock and the squad's line count. BuildArcLine gives a LineArc its bar and trail, and a
 * Bead keeps a sprite in the trail's colour. Tracks take their angle and inset from LineArc, so a
 * change there moves the drawn way too.
 */
#include "content/stages/squads/Fan.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/stages/squads/Level1.h"
#include "game/stages/squads/LineArc.h"

using namespace engine;

namespace content {
namespace {

constexpr Color c_FRAME = Color::Hex(0xDCD0FF);
constexpr int c_ARC_POINTS = 25;
constexpr float c_ARC_WIDTH = 0.032f;
constexpr float c_BAND_WIDTH = 0.25f;
constexpr float c_WALL_WIDTH = 0.035f;
constexpr float c_WALL_OVERHANG = 0.12f;
constexpr float c_BAR_WIDTH = 0.036f;
constexpr float c_BEAD_SIZE = 0.2f;
constexpr float c_RIPPLE_SIZE = 0.75f;
/// The share of a swing for which a turn's flash lasts.
constexpr float c_FLASH_SHARE = 0.55f;

// Values count up from the two that are given: Arcs is -19, Ripples -17, Cores 21 and Hub 22.
// Beads thus lie over the whole way, and the hub over the beads.
enum eOrder { Bands = -20, Arcs, Walls, Ripples, Beads = 20, Cores, Hub };

/// From the fan's hub, that many degrees to the left of straight up.
Vec3 pointAt(float i_Degrees, float i_Radius)
{
    return AngleAxis(i_Degrees, c_FORWARD) * c_UP * i_Radius;
}

SpriteRenderer* addSprite(SceneObject* i_Parent, std::string i_Name, SpritePtr i_Sprite, float i_Size, eOrder i_Order)
{
    auto* sprite = i_Parent->AddChild(std::move(i_Name))->Add<SpriteRenderer>();
    // Scales by width, and the height follows in proportion. A sprite that is 2 units wide
    // unscaled gets a scale of 0.1 for a size of 0.2. This must precede the next line, which moves
    // the sprite away.
    sprite->Owner()->SetLocalScale(Vec3(i_Size * Sprite::c_PIXELS_PER_UNIT / i_Sprite->Size().x));
    sprite->SetSprite(std::move(i_Sprite));
    sprite->SetSharedMaterial(Material::Neon());
    sprite->SetSortingOrder(i_Order);
    return sprite;
}

LineRenderer* addStroke(SceneObject* i_Fan, std::string i_Name, std::vector<Vec3> i_Points, float i_Width,
                        eOrder i_Order)
{
    auto* stroke = i_Fan->AddChild(std::move(i_Name))->Add<LineRenderer>();
    // Points are in the fan's own space, so a stroke turns and scales with its squad.
    stroke->m_UseWorldSpace = false;
    stroke->SetPositions(std::move(i_Points));
    stroke->SetWidth(i_Width);
    stroke->SetSharedMaterial(i_Order == Bands ? Material::Flat() : Material::Neon());
    stroke->SetSortingOrder(i_Order);
    return stroke;
}

/// Colours a bead as its line's trail.
class Bead final : public Component {
    void ValidateHook() override
    {
        m_Trail = Get<TrailRenderer>();
        m_Sprite = GetInChildren<SpriteRenderer>();
    }
    void LateFrameHook() override { m_Sprite->SetColor(m_Trail->StartColor()); }

    Ref<TrailRenderer> m_Trail;
    Ref<SpriteRenderer> m_Sprite;
};

/// The way of one level's bead. It works the turns out from the stage's clock, so it keeps no state.
class Track final : public Component {
public:
    // Reads the stage through the squad at once, so the squad's stage must be set before a Track
    // is made. The radius falls short of the line's length by the trail's inset.
    Track(Squad* i_Squad, int i_Level)
        : m_Squad(i_Squad), m_Type(i_Squad->SquadLevel()->GetLineType(i_Level)),
          m_Radius(i_Squad->SquadLevel()->LineLength(i_Level) - LineArc::c_TRAIL_INSET)
    {}

private:
    void AttachHook() override
    {
        std::vector<Vec3> arc;
        // Runs from the left end to the right: point 0 is at the full angle, 12 at 0 and 24 at
        // minus the full angle. The frame hook relies on this when it takes the band's start for
        // the left.
        for (int i = 0; i < c_ARC_POINTS; ++i)
            arc.push_back(pointAt(LineArc::c_MAX_ANGLE * (1 - 2.f * i / (c_ARC_POINTS - 1)), m_Radius));
        m_Band = addStroke(Owner(), "Band", arc, c_BAND_WIDTH, Bands);
        m_Arc = addStroke(Owner(), "Arc", arc, c_ARC_WIDTH, Arcs);
        m_Ripple = addSprite(Owner(), "Ripple", Sprite::Load("effects/shockwave"), c_RIPPLE_SIZE, Ripples);
        // Kept because each frame scales from it; scaling the current value would shrink the
        // ripple further every time.
        m_RippleScale = m_Ripple->Owner()->LocalScale();
    }

    void LateFrameHook() override
    {
        const bool isBought = m_Squad->GetLineCount(m_Type->Level) > 0;
        const Level1* stage = m_Squad->SquadLevel();
        // One whole unit is one swing. At time 6.6 and speed 0.5 the phase is 3.3: swing 3 is odd,
        // so it began at the left, and 0.3 of it is done.
        const float phase = stage->GlobalTime() * m_Type->Speed;
        const bool isFromLeft = static_cast<int>(phase) % 2 == 1;
        // A stage that stands still, as a finished one does, has no turns to flash.
        const bool isSwinging = isBought && stage->IsClockRunning();
        // Falls evenly from 1 at the turn to 0 at 0.55 of the swing. A phase of 3.3 gives 1 - 0.3
        // / 0.55, about 0.45.
        const float flash = isSwinging ? 1 - Clamp01(Repeat(phase, 1) / c_FLASH_SHARE) : 0;

        const Color color = isBought ? m_Type->LineColor : c_FRAME;
        const float rest = !isBought ? 0.035f : Level1::IsFeverMode() ? 0.22f : 0.09f;
        const Color struck = color.WithAlpha(rest + 0.4f * flash);
        // Only the end where the swing began lights up, and the band fades along its length to the
        // resting alpha at the other. With no flash both ends are equal.
        m_Band->SetStartColor(isFromLeft ? struck : color.WithAlpha(rest));
        m_Band->SetEndColor(isFromLeft ? color.WithAlpha(rest) : struck);
        m_Arc->SetColor(color.WithAlpha(isBought ? 0.8f + 0.2f * flash : 0.1f));

        m_Ripple->SetColor(color.WithAlpha(flash));
        // Grows as it fades: a quarter of full size at the turn, about 0.81 at half flash, and
        // full size when it is no longer seen.
        m_Ripple->Owner()->SetLocalScale(m_RippleScale * (1 - 0.75f * flash * flash));
        m_Ripple->Owner()->SetLocalPosition(pointAt(LineArc::c_MAX_ANGLE * (isFromLeft ? 1 : -1), m_Radius));
    }

    Ref<Squad> m_Squad;
    const LineArcSO* m_Type;
    float m_Radius;
    Ref<LineRenderer> m_Band;
    Ref<LineRenderer> m_Arc;
    Ref<SpriteRenderer> m_Ripple;
    Vec3 m_RippleScale;
};

}  // namespace

void AddFan(Squad* i_Squad)
{
    const Level1* stage = i_Squad->SquadLevel();
    SceneObject* fan = i_Squad->Owner()->AddChild("Fan", Squad::c_LINE_POSITION);
    // Undoes the inverse scale that BuildSquadsStage puts on the squad, so lengths in the fan are
    // world units.
    fan->SetLocalScale(Squad::c_LINE_SCALE);
    for (int level = 1; level <= stage->LineTypeCount(); ++level)
        fan->AddChild("Track " + std::to_string(level))->Add<Track>(i_Squad, level);

    // Takes the highest level's line for the longest. Levels count from 1, so the count is itself
    // the last level.
    const float reach = stage->LineLength(stage->LineTypeCount()) + c_WALL_OVERHANG;
    for (const float side : {LineArc::c_MAX_ANGLE, -LineArc::c_MAX_ANGLE}) {
        const Vec3 end = pointAt(side, reach);
        addStroke(fan, "Wall", {c_ZERO, end}, c_WALL_WIDTH, Walls)->SetColor(c_FRAME);
        addSprite(fan, "Wall End", Sprite::Disc(), 3 * c_WALL_WIDTH, Walls)->Owner()->SetLocalPosition(end);
    }
    addSprite(fan, "Hub", Sprite::Disc(), c_BEAD_SIZE, Hub);
}

void BuildArcLine(SceneObject* i_Root)
{
    auto* bar = i_Root->AddChild("Bar")->Add<SpriteRenderer>();
    bar->SetSprite(Sprite::Disc());
    // One unit long from a pivot at its foot, so a change of length moves only the far end.
    bar->SetSize({c_BAR_WIDTH, 1});
    bar->m_Pivot = {0.5f, 0};
    bar->SetSharedMaterial(Material::Neon());

    auto* trail = i_Root->AddChild("Tip")->Add<TrailRenderer>();
    trail->SetStartWidth(c_BEAD_SIZE);
    trail->SetEndWidth(0);
    trail->SetSharedMaterial(Material::Neon());
    // At 0.23 the bead is wider than the trail's 0.2, so it covers the trail's blunt start.
    addSprite(trail->Owner(), "Bead", Sprite::Disc(), c_BEAD_SIZE * 1.15f, Beads);
    addSprite(trail->Owner(), "Core", Sprite::Disc(), c_BEAD_SIZE / 2, Cores);
    trail->Owner()->Add<Bead>();

    auto* line = i_Root->Add<LineArc>();
    line->m_SpriteRenderer = bar;
    line->m_TrailRenderer = trail;
}

}  // namespace content
