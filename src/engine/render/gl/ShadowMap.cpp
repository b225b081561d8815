/*
 * Keeps a blurred picture of what the casters block, and redraws the patches that changed. Update
 * compares the casters with the boxes they were last drawn with, then redraws everything in a
 * refitted area, redraws the changed ground, or leaves a moved caster's patch in m_Late. DrawLate
 * belongs between two Updates, since the next one may replace m_Late. A patch is cut into tiles,
 * which pass from m_Sharp through m_HalfBlurred into m_Blurred. m_Area sets the scale of them all,
 * so a new area calls for a full redraw.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {
namespace {

constexpr int c_SIZE = 1024;
constexpr int c_SCRATCH_SIZE = 256;
// Equals the height at which c_CASTER_FRAGMENT starts to write, so a caster wholly below it would
// draw nothing; change both together.
constexpr float c_LOWEST_CASTER = 0.06f;
constexpr float c_SHADOW_STEP = 0.045f;  // between the taps of the blurs, in metres
constexpr float c_OCCLUSION_STEP = 0.13f;
constexpr float c_BLUR_REACH = 4 * c_OCCLUSION_STEP;
constexpr float c_SPARE_GROUND = 2;
/// On less ground the blurs' taps would lie many texels apart, and show as bands.
constexpr float c_LEAST_GROUND = 36;
static_assert(3 * c_OCCLUSION_STEP * c_SIZE / c_LEAST_GROUND + 3 < c_SCRATCH_SIZE / 4,
              "a tile's margins for the blurs must leave most of a scratch layer to the tile");
/// A caster that moves less, such as a wobbling cabinet, keeps its shadow.
constexpr float c_LEAST_DRIFT = 0.06f;

float drift(const Bounds& i_From, const Bounds& i_To)
{
    return std::max(glm::distance(i_From.Min, i_To.Min), glm::distance(i_From.Max, i_To.Max));
}

Bounds widened(const Bounds& i_Ground, float i_By)
{
    return {i_Ground.Min - Vec3(i_By, 0, i_By), i_Ground.Max + Vec3(i_By, 0, i_By)};
}

}  // namespace

ShadowMap::ShadowMap(Device& i_Device, MeshStream& i_Stream)
    : m_Device(i_Device), m_Stream(i_Stream), m_Cast(c_CASTER_VERTEX, c_CASTER_FRAGMENT),
      m_Blur(c_COVER_VERTEX, c_SHADOW_BLUR_FRAGMENT)
{}

void ShadowMap::Update(const View& i_View)
{
    const Vec2 slant = Lighting::Current().ShadowSlant();
    // Has to come before findChanges, whose footprints depend on m_Slant.
    const bool hasLightTurned = std::exchange(m_Slant, slant) != slant;
    const Changes changes = findChanges(i_View);
    Bounds all = changes.CameOrWent;
    all.Add(changes.Moved);
    all.Add(m_Late);
    if (hasLightTurned || m_Area.IsEmpty() || !m_Area.Contains(all)) {
        fitArea();
        redraw(m_Area);
        m_Late = {};
    } else if (!changes.CameOrWent.IsEmpty()) {
        redraw(all);
        m_Late = {};
    } else {
        m_Late = changes.Moved;
    }
}

void ShadowMap::DrawLate()
{
    if (!m_Late.IsEmpty())
        redraw(std::exchange(m_Late, {}));
}

/// Casters that came or went count at once. Of those that moved, only the one that has strayed furthest does: each
/// redrawn patch costs, and the others' turn comes in the next frames.
ShadowMap::Changes ShadowMap::findChanges(const View& i_View)
{
    Changes changes;
    const auto record = [&](Caster& o_Caster, const MeshRenderer& i_Renderer, Bounds& o_Changed) {
        // The old footprint is taken before the caster is overwritten, since its shadow must be
        // wiped there as well as drawn at the new place. A new caster's empty box adds nothing.
        o_Changed.Add(footprint(o_Caster.Box));
        const Mat4 toWorld = i_Renderer.Owner()->DrawMatrix();
        o_Caster = {i_Renderer.SharedMesh(), toWorld, i_Renderer.SharedMesh()->LocalBounds().Transformed(toWorld),
                    true};
        o_Changed.Add(footprint(o_Caster.Box));
    };
    const MeshRenderer* furthest = nullptr;
    float furthestDrift = c_LEAST_DRIFT;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        const MeshPtr& mesh = renderer->SharedMesh();
        if (!mesh || mesh->Shadow() != eShadow::Cast)
            continue;
        const Bounds box = mesh->LocalBounds().Transformed(renderer->Owner()->DrawMatrix());
        if (box.Max.y < c_LOWEST_CASTER)
            continue;
        Caster& caster = m_Casters[renderer];
        caster.IsPresent = true;
        // Measured from the box last drawn, not from the last frame, so slow movement adds up: at
        // 0.025 a frame, the third frame reaches 0.075 and passes 0.06.
        const float moved = caster.Shape == mesh ? drift(caster.Box, box) : 0;
        if (caster.Shape != mesh) {
            record(caster, *renderer, changes.CameOrWent);
        } else if (moved > furthestDrift && (i_View.Sees(footprint(box)) || i_View.Sees(footprint(caster.Box)))) {
            furthest = renderer;
            furthestDrift = moved;
        }
    }
    if (furthest)
        record(m_Casters[furthest], *furthest, changes.Moved);
    // Entries that the loop above did not meet are emptied and mark their old ground. They are
    // erased afterwards, as erasing here would break the iteration. The key is not followed: its
    // renderer may be gone.
    for (auto& [renderer, caster] : m_Casters) {
        if (!std::exchange(caster.IsPresent, false))
            changes.CameOrWent.Add(footprint(std::exchange(caster, {}).Box));
    }
    std::erase_if(m_Casters, [](const auto& i_Entry) { return !i_Entry.second.Shape; });
    return changes;
}

/// The ground that a box can darken.
Bounds ShadowMap::footprint(const Bounds& i_Box) const
{
    if (i_Box.IsEmpty())
        return {};
    // A shadow's tip lands at slant times height: a box from x 0 to 1 with its top at 2 and a
    // slant of 0.5 darkens 0 to 2, and -0.52 to 2.52 with the blur.
    const Vec3 fall = Vec3(m_Slant.x, 0, m_Slant.y) * std::clamp(i_Box.Max.y, 0.0f, c_HEIGHT);
    Bounds ground{i_Box.Min * Vec3(1, 0, 1), i_Box.Max * Vec3(1, 0, 1)};
    ground.Add(Bounds{ground.Min + fall, ground.Max + fall});
    return widened(ground, c_BLUR_REACH);
}

Mat4 ShadowMap::projection(Vec2 i_Slant) const
{
    // Gives u = (x + slant.x * y - Min.x) / Size.x, and v likewise from z. With Min.x -18, a size
    // of 36 and a slant of 0.5, x 0 at height 2 lands at 19 / 36, about 0.53.
    const Vec2 scale = 1.0f / Vec2(m_Area.Size().x, m_Area.Size().z);
    return {Vec4(scale.x, 0, 0, 0), Vec4(i_Slant * scale, 0, 0), Vec4(0, scale.y, 0, 0),
            Vec4(-Vec2(m_Area.Min.x, m_Area.Min.z) * scale, 0, 1)};
}

void ShadowMap::fitArea()
{
    Bounds ground;
    for (const auto& [renderer, caster] : m_Casters)
        ground.Add(footprint(caster.Box));
    const Vec3 centre = ground.IsEmpty() ? c_ZERO : ground.Center();
    // At least 36 metres a side; the casters' ground is then added with 2 metres to spare, so that
    // one can stray a little without a full redraw.
    m_Area = widened({centre, centre}, c_LEAST_GROUND / 2);
    if (!ground.IsEmpty())
        m_Area.Add(widened(ground, c_SPARE_GROUND));
}

/// The map is redrawn in tiles, each cast and blurred through two small scratch layers: only the blurred map is kept.
void ShadowMap::redraw(const Bounds& i_Ground)
{
    // On 36 metres of ground the margin is 14, so a tile has 228 pixels a side and the whole map
    // takes 5 by 5 tiles.
    const Vec2Int margin = blurMargin(), tile = Vec2Int(c_SCRATCH_SIZE) - 2 * margin;
    const Vec2Int min = glm::max(Vec2Int(glm::floor(toPixels(i_Ground.Min))), Vec2Int(0));
    const Vec2Int max = glm::min(Vec2Int(glm::ceil(toPixels(i_Ground.Max))), Vec2Int(c_SIZE));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    for (int y = min.y; y < max.y; y += tile.y) {
        for (int x = min.x; x < max.x; x += tile.x)
            redrawTile({Vec2Int(x, y), glm::min(Vec2Int(x, y) + tile, max)}, margin);
    }
}

/// Blurring a pixel reads this far into its neighbours, along each axis of the map.
Vec2Int ShadowMap::blurMargin() const
{
    const Vec2 pixelsPerMetre = float{c_SIZE} / Vec2(m_Area.Size().x, m_Area.Size().z);
    // The least step of 0.8 pixels must match the one in redrawTile, or taps could read outside
    // the margin. It takes over once the area is wider than 57.6 metres.
    const Vec2 shadowStep = glm::max(c_SHADOW_STEP * pixelsPerMetre, Vec2(0.8f));
    return Vec2Int(glm::ceil(3.0f * glm::max(shadowStep, c_OCCLUSION_STEP * pixelsPerMetre))) + 2;
}

void ShadowMap::redrawTile(const PixelBox& i_Tile, Vec2Int i_Margin)
{
    const PixelBox cast{i_Tile.Min - i_Margin, i_Tile.Max + i_Margin};
    // Keeps the margin in y alone: the blur across uses up the one in x, and the second blur still
    // needs the rows above and below.
    const PixelBox halfBlurred{i_Tile.Min - Vec2Int(0, i_Margin.y), i_Tile.Max + Vec2Int(0, i_Margin.y)};
    castInto(m_Sharp, cast);

    const auto blur = [&](const Target& i_Source, const PixelBox& i_From, Vec2Int i_To, Vec2Int i_Size, Vec2 i_Metre) {
        Device::BindImage(0, i_Source.Image());
        const Vec2 toSource = Vec2(i_Size) / float{c_SCRATCH_SIZE};
        m_Blur.Set("uFromTarget", Vec4(toSource, Vec2(i_To - i_From.Min) / float{c_SCRATCH_SIZE}));
        // i_Metre is one metre in map coordinates. A scratch layer has pixels of the same size but
        // a quarter as many a side, so the step grows fourfold.
        const Vec2 step = i_Metre * float{c_SIZE} / float{c_SCRATCH_SIZE};
        m_Blur.Set("uShadowStep", step * std::max(c_SHADOW_STEP, 0.8f / c_SIZE / glm::length(i_Metre)));
        m_Blur.Set("uOcclusionStep", step * c_OCCLUSION_STEP);
        m_Device.Cover();
    };
    m_Blur.Use();
    m_HalfBlurred.Bind(Vec2Int(c_SCRATCH_SIZE));
    glViewport(0, 0, halfBlurred.Size().x, halfBlurred.Size().y);
    blur(m_Sharp, cast, halfBlurred.Min, halfBlurred.Size(), {1 / m_Area.Size().x, 0});

    m_Blurred.Bind(Vec2Int(c_SIZE));
    glEnable(GL_SCISSOR_TEST);
    glScissor(i_Tile.Min.x, i_Tile.Min.y, i_Tile.Size().x, i_Tile.Size().y);
    blur(m_HalfBlurred, halfBlurred, Vec2Int(0), Vec2Int(c_SIZE), {0, 1 / m_Area.Size().z});
    glDisable(GL_SCISSOR_TEST);
}

/// Casts the casters over a patch of the map into the bottom left of a scratch layer.
void ShadowMap::castInto(Target& o_Scratch, const PixelBox& i_Patch)
{
    const Bounds ground{toGround(i_Patch.Min), toGround(i_Patch.Max)};
    m_Items.clear();
    for (const auto& [renderer, caster] : m_Casters) {
        if (!footprint(caster.Box).Overlaps(ground))
            continue;
        for (const MeshSection& section : caster.Shape->AllSections()) {
            if (section.Surface->m_Blend == eBlend::Opaque &&
                footprint(section.Box.Transformed(caster.ToWorld)).Overlaps(ground))
                m_Items.push_back({&caster.Shape, &section, nullptr, caster.ToWorld});
        }
    }
    std::ranges::sort(m_Items, {}, [](const MeshItem& i_Item) { return i_Item.Section->Made.Value(); });

    o_Scratch.Bind(Vec2Int(c_SCRATCH_SIZE));
    glViewport(0, 0, i_Patch.Size().x, i_Patch.Size().y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Where casters overlap, each channel keeps its greatest value, so neither their order nor
    // depth matters.
    glBlendEquation(GL_MAX);
    m_Cast.Use();
    m_Cast.Set("uShadowHeight", c_HEIGHT);
    // From the map's texture coordinates to those of the patch.
    const Vec2 scale = float{c_SIZE} / Vec2(i_Patch.Size()), offset = -Vec2(i_Patch.Min) / Vec2(i_Patch.Size());
    const Mat4 toPatch{Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(offset, 0, 1)};
    // One pass along the light fills red and green, and one straight down fills blue; the masks
    // keep each from touching the other's channels.
    for (const bool isSlanted : {true, false}) {
        glColorMask(isSlanted, isSlanted, !isSlanted, GL_FALSE);
        m_Cast.Set("uWorldToShadow", toPatch * projection(isSlanted ? m_Slant : Vec2(0)));
        m_Stream.Draw(m_Items);
    }
    // The mask also limits glClear, so the next tile's clear needs it whole.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
}

Vec2 ShadowMap::toPixels(Vec3 i_Ground) const
{
    // Without a slant height drops out, so on the ground toGround undoes this, up to rounding.
    return Vec2(projection({}) * Vec4(i_Ground, 1)) * float{c_SIZE};
}

Vec3 ShadowMap::toGround(Vec2Int i_Pixel) const
{
    const Vec2 fraction = Vec2(i_Pixel) / float{c_SIZE};
    return {m_Area.Min.x + fraction.x * m_Area.Size().x, 0, m_Area.Min.z + fraction.y * m_Area.Size().z};
}

}  // namespace engine::gl
