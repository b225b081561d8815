#pragma once

#include "engine/base/Color.h"
#include "engine/base/Serial.h"
#include "engine/render/Sprite.h"

#include <map>

namespace engine {

enum class eBlend { Opaque, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is painted. Renderers share one by pointer; `Copy` makes a private one.
class Material {
public:
    static constexpr std::string_view k_MainTexture = "_MainTex";

    /// For meshes: lit and opaque.
    static MaterialPtr Solid(SpritePtr i_Image = nullptr);
    /// For sprites, lines and particles: blended by alpha.
    static MaterialPtr Flat(SpritePtr i_Image = nullptr);
    /// As `Flat`, and bleeding light into the picture round it: luminous line art.
    static MaterialPtr Neon(SpritePtr i_Image = nullptr);
    /// Adds its light to what is behind it.
    static MaterialPtr Additive(SpritePtr i_Image = nullptr);

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// A material has one texture, `k_MainTexture`; other names are ignored. In repeats; moves the texture of meshes.
    void SetTextureOffset(std::string_view i_Texture, Vec2 i_Offset);
    Vec2 TextureOffset() const { return m_TextureOffset; }

    /// Named values for whoever draws with the material to read. One never set reads as `i_Default`.
    void SetFloat(std::string_view i_Name, float i_Value);
    float GetFloat(std::string_view i_Name, float i_Default = 0) const;

    SpritePtr m_Image;  ///< None is plain white.
    Color m_Tint{1, 1, 1, 1};
    eBlend m_Blend = eBlend::Opaque;
    float m_Glow = 0;     ///< 0 to 1: the light that sprites, lines and particles bleed. A mesh has it in its vertices.
    Vec2 m_Scroll{0, 0};  ///< Repeats a second by which the texture of meshes moves on its own.
    Serial m_Made;        ///< Sorts in the order of making.

private:
    Vec2 m_TextureOffset{0, 0};
    std::map<std::string, float, std::less<>> m_Floats;
};

}  // namespace engine
