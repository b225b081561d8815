/*
 * Makes materials through one helper, with factories that differ just in blending and glow, and
 * keeps named numbers for others to read. Each factory call gives a new object, so changing one
 * result leaves the others alone.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

MaterialPtr make(SpritePtr i_Image, eBlend i_Blend, float i_Glow)
{
    auto material = std::make_shared<Material>();
    material->m_Image = std::move(i_Image);
    material->m_Blend = i_Blend;
    material->m_Glow = i_Glow;
    return material;
}

}  // namespace

MaterialPtr Material::Solid(SpritePtr i_Image)
{
    return make(std::move(i_Image), eBlend::Opaque, 0);
}
MaterialPtr Material::Flat(SpritePtr i_Image)
{
    return make(std::move(i_Image), eBlend::Alpha, 0);
}
MaterialPtr Material::Neon(SpritePtr i_Image)
{
    return make(std::move(i_Image), eBlend::Alpha, 1);
}
MaterialPtr Material::Additive(SpritePtr i_Image)
{
    return make(std::move(i_Image), eBlend::Additive, 0);
}

void Material::SetTextureOffset(std::string_view i_Texture, Vec2 i_Offset)
{
    if (i_Texture == k_MainTexture)
        m_TextureOffset = i_Offset;
}

void Material::SetFloat(std::string_view i_Name, float i_Value)
{
    m_Floats.insert_or_assign(std::string(i_Name), i_Value);
}

float Material::GetFloat(std::string_view i_Name, float i_Default) const
{
    // The map's comparator takes mixed types, so the view is looked up without building a string.
    const auto found = m_Floats.find(i_Name);
    return found == m_Floats.end() ? i_Default : found->second;
}

}  // namespace engine
