#include "engine/render/gl/Bloom.h"

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

/// The glow has this many rows whatever the screen's size, so halos keep their share of the picture.
constexpr int c_GLOW_ROWS = 192;

}  // namespace

Bloom::Bloom(Device& i_Device)
    : m_Device(i_Device), m_Gather(c_COVER_VERTEX, c_GLOW_GATHER_FRAGMENT),
      m_Blur(c_COVER_VERTEX, c_GLOW_BLUR_FRAGMENT), m_Compose(c_COVER_VERTEX, c_COMPOSE_FRAGMENT)
{}

void Bloom::Gather(GLuint i_Scene, Vec2Int i_Size)
{
    const Vec2Int size = glm::clamp(i_Size * c_GLOW_ROWS / i_Size.y, Vec2Int(1), i_Size);
    const Vec2 texel = 1.0f / Vec2(size);
    const auto pass = [&](const Program& i_Program, GLuint i_Source, Target& i_Target, Vec2 i_Step) {
        i_Target.Bind(size);
        Device::BindImage(0, i_Source);
        i_Program.Use();
        i_Program.Set("uStep", i_Step);
        m_Device.Cover();
    };
    pass(m_Gather, i_Scene, m_Glow, texel / 4.0f);
    pass(m_Blur, m_Glow.Image(), m_HalfBlurred, {texel.x, 0});
    pass(m_Blur, m_HalfBlurred.Image(), m_Glow, {0, texel.y});
}

void Bloom::Compose(GLuint i_Scene, float i_Strength, float i_Vignette)
{
    Device::BindImage(0, i_Scene);
    Device::BindImage(1, m_Glow.Image());
    m_Compose.Use();
    m_Compose.Set("uBloom", i_Strength);
    m_Compose.Set("uVignette", i_Vignette);
    m_Device.Cover();
}

}  // namespace engine::gl
