#include "engine/render/Sprite.h"

#include "engine/base/PerRun.h"
#include "engine/render/Svg.h"
#include "engine/scene/Screen.h"

#include <map>

namespace engine {
namespace {

constexpr std::string_view k_PatternFolder = "textures/";
constexpr int c_ROUND_SIZE = 128;

PerRun<std::map<std::string, SpritePtr, std::less<>>> s_Sprites;
/// Sprites with a texture of their own, mostly one screen's large pictures, are kept only while something shows them.
PerRun<std::map<std::string, std::weak_ptr<const Sprite>, std::less<>>> s_Unpacked;

template <class Make>
SpritePtr cached(std::string_view i_Name, Make i_Make)
{
    const auto found = s_Sprites->find(i_Name);
    return found != s_Sprites->end() ? found->second : s_Sprites->emplace(i_Name, i_Make()).first->second;
}

/// A white square whose alpha follows the distance from its centre, which is 1 at the middle of a side.
SpritePtr radial(std::string_view i_Name, int i_Size, float i_Border, float (*i_Alpha)(float))
{
    const auto rasterise = [=] {
        Bitmap bitmap(i_Size, i_Size);
        for (int y = 0; y < i_Size; ++y) {
            for (int x = 0; x < i_Size; ++x) {
                const float distance = glm::length((Vec2(x, y) + 0.5f) * 2.0f / static_cast<float>(i_Size) - 1.0f);
                const auto alpha = static_cast<std::uint8_t>(std::lround(Clamp01(i_Alpha(distance)) * 255));
                bitmap.At(x, y) = {alpha, alpha, alpha, alpha};
            }
        }
        return Atlas::Shared().Add(bitmap);
    };
    return cached(i_Name, [&] {
        return std::make_shared<Sprite>(std::string(i_Name), Vec2(i_Size),
                                        Sprite::Margins{i_Border, i_Border, i_Border, i_Border}, rasterise);
    });
}

/// It repeats over surfaces of the world, seen from any distance, so it keeps its own size.
SpritePtr pattern(std::string_view i_Name, const Svg& i_Svg)
{
    return std::make_shared<Sprite>(std::string(i_Name), i_Svg.Size(), i_Svg.Border(), [i_Svg] {
        return TextureRegion{Texture::WrittenOnce(i_Svg.Rasterise(), Texture::eKind::Pattern)};
    });
}

SpritePtr picture(std::string_view i_Name, const Svg& i_Svg, bool i_IsPacked)
{
    return std::make_shared<Sprite>(
        std::string(i_Name), i_Svg.Size(), i_Svg.Border(), Sprite::Rasterisation([i_Svg, i_IsPacked](float i_Detail) {
            const Bitmap image = i_Svg.Rasterise(i_Detail);
            return i_IsPacked ? Atlas::Shared().Add(image) : TextureRegion{Texture::WrittenOnce(image)};
        }));
}

}  // namespace

SpritePtr Sprite::Load(std::string_view i_Name)
{
    if (const auto kept = s_Sprites->find(i_Name); kept != s_Sprites->end())
        return kept->second;
    if (const auto held = s_Unpacked->find(i_Name); held != s_Unpacked->end())
        if (SpritePtr sprite = held->second.lock())
            return sprite;

    const Svg svg("sprites/" + std::string(i_Name) + ".svg");
    const bool isPattern = i_Name.starts_with(k_PatternFolder), isPacked = Atlas::Packs(Vec2Int(svg.Size()));
    auto sprite = isPattern ? pattern(i_Name, svg) : picture(i_Name, svg, isPacked);
    if (!isPacked || isPattern)
        (*s_Unpacked)[std::string(i_Name)] = sprite;
    else
        s_Sprites->emplace(i_Name, sprite);
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr i_Texture)
{
    return std::make_shared<Sprite>("", Vec2(i_Texture->Width(), i_Texture->Height()), Margins{},
                                    [i_Texture] { return TextureRegion{i_Texture}; });
}

SpritePtr Sprite::White()
{
    return radial("<white>", 8, 0, [](float) { return 1.0f; });
}

SpritePtr Sprite::Disc()
{
    // It ends short of the square, so that its rim is smoothed by the texture and not cut by the quad.
    return radial("<disc>", c_ROUND_SIZE, c_ROUND_SIZE / 2 - 1,
                  [](float i_Distance) { return (0.95f - i_Distance) * c_ROUND_SIZE / 3; });
}

SpritePtr Sprite::Glow()
{
    return radial("<glow>", c_ROUND_SIZE, 0, [](float i_Distance) {
        const float fall = Clamp01(1 - i_Distance * i_Distance);
        return fall * fall * fall;
    });
}

SpritePtr Sprite::Blob()
{
    return radial("<blob>", c_ROUND_SIZE, 0,
                  [](float i_Distance) { return 1 - glm::smoothstep(0.4f, 1.0f, i_Distance); });
}

Sprite::Sprite(std::string i_Name, Vec2 i_Size, Margins i_Border, Rasterisation i_Rasterise)
    : m_Name(std::move(i_Name)), m_Size(i_Size), m_Border(i_Border), m_Rasterise(std::move(i_Rasterise)),
      m_FollowsDetail(true)
{}

Sprite::Sprite(std::string i_Name, Vec2 i_Size, Margins i_Border, std::function<TextureRegion()> i_Rasterise)
    : m_Name(std::move(i_Name)), m_Size(i_Size), m_Border(i_Border),
      m_Rasterise([rasterise = std::move(i_Rasterise)](float) { return rasterise(); }), m_FollowsDetail(false)
{}

/// What was rasterised for a smaller screen is drawn again for a larger one; its old cell stays, unused.
const TextureRegion& Sprite::Region() const
{
    if (const float detail = m_FollowsDetail ? Atlas::DetailFor(Screen::Size()) : 1; m_Detail < detail) {
        m_Region = m_Rasterise(detail);
        m_Detail = detail;
    }
    return m_Region;
}

}  // namespace engine
