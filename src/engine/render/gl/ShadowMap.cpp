#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/SceneObject.h"

namespace engine::gl {
namespace {

constexpr int c_SIZE = 1024;
constexpr float c_LOWEST_CASTER = 0.06f;
constexpr float c_SHADOW_STEP = 0.045f;  // between the taps of the blurs, in metres
constexpr float c_OCCLUSION_STEP = 0.13f;
constexpr float c_BLUR_REACH = 4 * c_OCCLUSION_STEP;
constexpr float c_SPARE_GROUND = 2;
/// On less ground the blurs' taps would lie many texels apart, and show as bands.
constexpr float c_LEAST_GROUND = 36;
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
    const Vec3 fall = Vec3(m_Slant.x, 0, m_Slant.y) * std::clamp(i_Box.Max.y, 0.0f, c_HEIGHT);
    Bounds ground{i_Box.Min * Vec3(1, 0, 1), i_Box.Max * Vec3(1, 0, 1)};
    ground.Add(Bounds{ground.Min + fall, ground.Max + fall});
    return widened(ground, c_BLUR_REACH);
}

Mat4 ShadowMap::projection(Vec2 i_Slant) const
{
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
    m_Area = widened({centre, centre}, c_LEAST_GROUND / 2);
    if (!ground.IsEmpty())
        m_Area.Add(widened(ground, c_SPARE_GROUND));
}

void ShadowMap::redraw(const Bounds& i_Ground)
{
    m_Items.clear();
    for (const auto& [renderer, caster] : m_Casters) {
        if (!footprint(caster.Box).Overlaps(i_Ground))
            continue;
        for (const MeshSection& section : caster.Shape->AllSections()) {
            if (section.Surface->m_Blend == eBlend::Opaque &&
                footprint(section.Box.Transformed(caster.ToWorld)).Overlaps(i_Ground))
                m_Items.push_back({&caster.Shape, &section, nullptr, caster.ToWorld});
        }
    }
    std::ranges::sort(m_Items, {}, &MeshItem::Section);

    m_Sharp.Bind(Vec2Int(c_SIZE));
    glEnable(GL_SCISSOR_TEST);
    scissor(i_Ground);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    m_Cast.Use();
    m_Cast.Set("uShadowHeight", c_HEIGHT);
    for (const bool isSlanted : {true, false}) {
        glColorMask(isSlanted, isSlanted, !isSlanted, GL_FALSE);
        m_Cast.Set("uWorldToShadow", projection(isSlanted ? m_Slant : Vec2(0)));
        m_Stream.Draw(m_Items);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);

    const auto blur = [&](const Target& i_Source, Target& i_Target, Vec2 i_Metre) {
        i_Target.Bind(Vec2Int(c_SIZE));
        Device::BindImage(0, i_Source.Image());
        m_Blur.Set("uShadowStep", i_Metre * std::max(c_SHADOW_STEP, 0.8f / c_SIZE / glm::length(i_Metre)));
        m_Blur.Set("uOcclusionStep", i_Metre * c_OCCLUSION_STEP);
        m_Device.Cover();
    };
    m_Blur.Use();
    blur(m_Sharp, m_HalfBlurred, {1 / m_Area.Size().x, 0});
    blur(m_HalfBlurred, m_Blurred, {0, 1 / m_Area.Size().z});
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::scissor(const Bounds& i_Ground) const
{
    const Mat4 toMap = projection({});
    const Vec2Int min(glm::floor(Vec2(toMap * Vec4(i_Ground.Min, 1)) * float{c_SIZE}));
    const Vec2Int max(glm::ceil(Vec2(toMap * Vec4(i_Ground.Max, 1)) * float{c_SIZE}));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace engine::gl
