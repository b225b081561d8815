/*
 * Collects the mesh sections a view can see, sorts them into runs that share a material, and hands
 * each run to the mesh stream. Prepare fills m_Items and brings the shadow map up to date; Draw
 * then sets the light on the programs and goes through the list. The items point at sections and
 * materials without owning them, so these must stay alive and unchanged between the two calls.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <tuple>

namespace engine::gl {
namespace {

constexpr float c_SMALL_DIAGONAL = 1.6f;

Program meshProgram(const char* i_Defines)
{
    return {c_MESH_VERTEX, c_MESH_FRAGMENT, i_Defines};
}

/// The textured come first since floors are among them. A multisampling software rasteriser shades a hidden surface as
/// much as a seen one, and its threads can work on the floor's many pixels while this thread sets up the small
/// triangles.
auto sortKey(const MeshItem& i_Item)
{
    // Blending and depth order come first because they decide the picture. The later keys only
    // bring equal materials, sizes and sections together, for fewer switches and larger instanced
    // draws.
    const Material& surface = *i_Item.Surface;
    return std::tuple(surface.m_Blend, i_Item.Order, surface.m_Image == nullptr, surface.m_Made.Value(),
                      !i_Item.IsSmall, i_Item.Section->Made.Value());
}

}  // namespace

MeshPass::MeshPass(Device& i_Device)
    : m_Device(i_Device), m_Stream(i_Device),
      m_Shadows(i_Device, m_Stream), m_Programs{meshProgram(""), meshProgram("#define TEXTURED\n"),
                                                meshProgram("#define SMALL\n"),
                                                meshProgram("#define SMALL\n#define TEXTURED\n")}
{}

bool MeshPass::Prepare(const Camera& i_Camera, const View& i_View)
{
    m_Stream.Sweep();
    // Cleared before anything can return, so that Draw does nothing after a Prepare that found
    // nothing.
    m_Items.clear();
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (renderer->SharedMesh() && i_Camera.SeesLayer(renderer->Owner()->Layer()))
            add(*renderer, i_View);
    }
    if (m_Items.empty())
        return false;
    std::ranges::sort(m_Items, {}, sortKey);
    m_Shadows.Update(i_View);
    return true;
}

void MeshPass::Draw(const View& i_View)
{
    if (m_Items.empty())
        return;
    // Uniform values belong to one program, so each variant needs its own copy.
    for (const Program& program : m_Programs)
        setLight(program, i_View);
    // Unit 1 keeps the shadow map through the loop, as BindTexture only touches unit 0.
    Device::BindImage(1, m_Shadows.Image());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (auto first = m_Items.begin(); first != m_Items.end();) {
        const auto end = std::find_if(first, m_Items.end(), [&](const MeshItem& i_Item) {
            return i_Item.Surface != first->Surface || i_Item.IsSmall != first->IsSmall;
        });
        use(*first->Surface, first->IsSmall);
        m_Stream.Draw({first, end}, &i_View);
        first = end;
    }
    glDepthMask(GL_TRUE);
}

void MeshPass::add(const MeshRenderer& i_Renderer, const View& i_View)
{
    const MeshPtr& mesh = i_Renderer.SharedMesh();
    const Mat4 toWorld = i_Renderer.Owner()->DrawMatrix();
    if (!i_View.Sees(mesh->LocalBounds().Transformed(toWorld)))
        return;
    // The length of the box's diagonal in the world: a unit cube at half scale gives 0.87 and is
    // small, at full scale 1.73 and is not. It is measured on the whole mesh, so its sections
    // agree.
    const float size = glm::length(glm::mat3(toWorld) * mesh->LocalBounds().Size());
    for (const MeshSection& section : mesh->AllSections()) {
        const Bounds box = section.Box.Transformed(toWorld);
        if (!i_View.Sees(box))
            continue;
        // The renderer's material replaces that of every section. One of the two must exist, since
        // it is read at once.
        const Material* surface = (i_Renderer.SharedMaterial() ? i_Renderer.SharedMaterial() : section.Surface).get();
        // Negated so that an ascending sort puts the farthest first: depths 10 and 4 become -10
        // and -4. Additive surfaces keep 0, as sums come out the same in any order.
        const float order = surface->m_Blend == eBlend::Alpha ? -i_View.Depth(box.Center()) : 0;
        const bool isSmall = size < c_SMALL_DIAGONAL || surface->m_Blend == eBlend::Additive;
        m_Items.push_back({&mesh, &section, surface, toWorld, i_Renderer.Tint(), order, isSmall});
    }
}

void MeshPass::setLight(const Program& i_Program, const View& i_View) const
{
    const Lighting& lighting = Lighting::Current();
    const Vec3 toKey = -Normalized(lighting.KeyDirection);
    i_Program.Use();
    i_Program.Set("uWorldToClip", i_View.WorldToClip());
    i_Program.Set("uWorldToShadow", m_Shadows.WorldToMap());
    i_Program.Set("uShadowHeight", ShadowMap::c_HEIGHT);
    i_Program.Set("uToKey", toKey);
    // One direction to the eye serves the whole picture, so the halfway vector is worked out once
    // here and not for each pixel.
    i_Program.Set("uToEye", -i_View.Forward());
    i_Program.Set("uHalfway", Normalized(toKey - i_View.Forward()));
    i_Program.Set("uKey", lighting.Key);
    i_Program.Set("uSky", lighting.Sky);
    i_Program.Set("uGround", lighting.Ground);
    i_Program.Set("uRim", lighting.Rim);
}

void MeshPass::use(const Material& i_Material, bool i_IsSmall)
{
    const bool isOpaque = i_Material.m_Blend == eBlend::Opaque;
    // The index follows the order in the constructor: a small textured mesh takes 2 + 1 = 3.
    const Program& program = m_Programs[(i_IsSmall ? 2 : 0) + (i_Material.m_Image ? 1 : 0)];
    program.Use();
    program.Set("uTint", i_Material.m_Tint.ToVec4());
    program.Set("uIsOpaque", isOpaque ? 1.0f : 0.0f);
    if (i_Material.m_Image) {
        const TextureRegion& image = i_Material.m_Image->Region();
        // Whole repeats are dropped while still in double precision, so scrolling stays smooth
        // however long the time runs: 0.25 a second gives 2.5 after ten seconds, and 0.5 remains.
        const Vec2 offset =
            i_Material.TextureOffset() + Vec2(glm::fract(glm::dvec2(i_Material.m_Scroll) * Time::Now()));
        program.Set("uUvTransform", Vec4(image.UvMax - image.UvMin, image.Uv(offset)));
        m_Device.BindTexture(image.Page);
    }
    Device::SetBlend(i_Material.m_Blend, i_Material.m_Glow);
    // Blended surfaces are tested against depth but do not write it. Draw turns writing on again
    // after its loop.
    glDepthMask(isOpaque);
}

}  // namespace engine::gl
