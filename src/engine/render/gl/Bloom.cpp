/*
 * Shrinks the glow marks of a scene into a small image, blurs that along x and then along y, and
 * mixes it with the scene. Gather has to run before Compose: it leaves its result in m_Glow and
 * another target bound, so the final target must be bound in between.
 */
#include "engine/render/gl/Bloom.h"

#include "engine/render/gl/Shaders.h"

#include <string>

namespace engine::gl {
namespace {

/// The glow has this many rows whatever the screen's size, so halos keep their share of the picture.
constexpr int c_GLOW_ROWS = 192;

/// One program for a single-sampled scene, one for a multisampled one.
std::array<Program, 2> forEitherScene(const char* i_Fragment)
{
    const std::string multisampled = "#define SAMPLES " + std::to_string(Target::c_SAMPLES) + "\n";
    return {Program(c_COVER_VERTEX, i_Fragment), Program(c_COVER_VERTEX, i_Fragment, multisampled.c_str())};
}

}  // namespace

Bloom::Bloom(Device& i_Device)
    : m_Device(i_Device), m_Gather(forEitherScene(c_GLOW_GATHER_FRAGMENT)),
      m_Blur(c_COVER_VERTEX, c_GLOW_BLUR_FRAGMENT), m_Compose(forEitherScene(c_COMPOSE_FRAGMENT))
{}

void Bloom::Gather(const Target& i_Scene, Vec2Int i_Size)
{
    // A screen of 1920 by 1080 gives 341 by 192. The clamp keeps a screen of fewer than 192 rows
    // at its own size. The height divides, so it must not be zero.
    const Vec2Int size = glm::clamp(i_Size * c_GLOW_ROWS / i_Size.y, Vec2Int(1), i_Size);
    const Vec2 texel = 1.0f / Vec2(size);
    const auto pass = [&](const Program& i_Program, const Target& i_Source, Target& i_Target, Vec2 i_Step) {
        i_Target.Bind(size);
        Device::BindImage(0, i_Source);
        i_Program.Use();
        i_Program.Set("uStep", i_Step);
        m_Device.Cover();
    };
    pass(m_Gather[i_Scene.IsMultisampled()], i_Scene, m_Glow, texel / 4.0f);
    pass(m_Blur, m_Glow, m_HalfBlurred, {texel.x, 0});
    // The last blur has to end in m_Glow, which Compose reads.
    pass(m_Blur, m_HalfBlurred, m_Glow, {0, texel.y});
}

void Bloom::Compose(const Target& i_Scene, float i_Strength, float i_Vignette)
{
    Device::BindImage(0, i_Scene);
    Device::BindImage(1, m_Glow);
    const Program& compose = m_Compose[i_Scene.IsMultisampled()];
    compose.Use();
    compose.Set("uBloom", i_Strength);
    compose.Set("uVignette", i_Vignette);
    m_Device.Cover();
}

}  // namespace engine::gl
