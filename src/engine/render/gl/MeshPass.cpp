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

/// The textured come after the plain since floors are among them: what is hidden by then costs nothing.
auto sortKey(const MeshItem& i_Item)
{
    const Material& surface = *i_Item.Surface;
    return std::tuple(surface.m_Blend, i_Item.Order, surface.m_Image != nullptr, &surface, i_Item.Section);
}

}  // namespace

MeshPass::MeshPass(Device& i_Device)
    : m_Device(i_Device), m_Stream(i_Device), m_Shadows(i_Device, m_Stream), m_Plain(c_MESH_VERTEX, c_MESH_FRAGMENT),
      m_Textured(c_MESH_VERTEX, c_MESH_FRAGMENT, "#define TEXTURED\n")
{}

bool MeshPass::Prepare(const Camera& i_Camera, const View& i_View)
{
    m_Stream.Sweep();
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
    setLight(m_Plain, i_View);
    setLight(m_Textured, i_View);
    Device::BindImage(1, m_Shadows.Image());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    for (auto first = m_Items.begin(); first != m_Items.end();) {
        const auto end = std::find_if(first, m_Items.end(),
                                      [&](const MeshItem& i_Item) { return i_Item.Surface != first->Surface; });
        use(*first->Surface);
        m_Stream.Draw({first, end});
        first = end;
    }
    glDepthMask(GL_TRUE);
}

void MeshPass::add(const MeshRenderer& i_Renderer, const View& i_View)
{
    const MeshPtr& mesh = i_Renderer.SharedMesh();
    const Mat4 toWorld = i_Renderer.Owner()->DrawMatrix();
    const Bounds box = mesh->LocalBounds().Transformed(toWorld);
    if (!i_View.Sees(box))
        return;
    for (const MeshSection& section : mesh->AllSections()) {
        const Material* surface = (i_Renderer.SharedMaterial() ? i_Renderer.SharedMaterial() : section.Surface).get();
        const float order = surface->m_Blend == eBlend::Alpha ? -i_View.Depth(box.Center()) : 0;
        m_Items.push_back({&mesh, &section, surface, toWorld, i_Renderer.Tint(), order});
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
    i_Program.Set("uToEye", -i_View.Forward());
    i_Program.Set("uHalfway", Normalized(toKey - i_View.Forward()));
    i_Program.Set("uKey", lighting.Key);
    i_Program.Set("uSky", lighting.Sky);
    i_Program.Set("uGround", lighting.Ground);
    i_Program.Set("uRim", lighting.Rim);
}

void MeshPass::use(const Material& i_Material)
{
    const bool isOpaque = i_Material.m_Blend == eBlend::Opaque;
    const Program& program = i_Material.m_Image ? m_Textured : m_Plain;
    program.Use();
    program.Set("uTint", i_Material.m_Tint.ToVec4());
    program.Set("uIsOpaque", isOpaque ? 1.0f : 0.0f);
    if (i_Material.m_Image) {
        const TextureRegion& image = i_Material.m_Image->Region();
        const Vec2 offset =
            i_Material.TextureOffset() + Vec2(glm::fract(glm::dvec2(i_Material.m_Scroll) * Time::Now()));
        program.Set("uUvTransform", Vec4(image.UvMax - image.UvMin, image.Uv(offset)));
        m_Device.BindTexture(image.Page);
    }
    Device::SetBlend(i_Material.m_Blend, i_Material.m_Glow);
    glDepthMask(isOpaque);
}

}  // namespace engine::gl
