/*
 * Paints a texture, a gradient, or a cover with a round hole into the brush's batch. The last two
 * feed edges to a Ribbon, which joins each edge to the one before it with a quad.
 */
#include "engine/ui/Shapes.h"

#include "engine/render/FlatBatch.h"
#include "engine/scene/Screen.h"

#include <array>

namespace engine {
namespace {

/// A strip of plain colour, made of quads between one pair of corners and the next.
class Ribbon {
public:
    explicit Ribbon(const Graphic::Brush& i_Brush) : m_Brush(i_Brush), m_White(Sprite::White()->Region()) {}

    /// `i_Cover` is how much of each corner shows; it may pass 1, so as to reach that within a pixel.
    void Extend(Vec2 i_A, Vec2 i_B, Color i_Color, Vec2 i_Cover = {1, 1})
    {
        // The previous edge supplies the first two corners, in such an order that the four run
        // round the quad. The first call only stores an edge, so n calls make n - 1 quads.
        m_Quad = {m_Quad[3], m_Quad[2], corner(i_B, i_Color, i_Cover.y), corner(i_A, i_Color, i_Cover.x)};
        if (std::exchange(m_IsBegun, true))
            m_Brush.Batch.AddQuad(m_White.Page, m_Quad);
    }

private:
    FlatVertex corner(Vec2 i_Position, Color i_Color, float i_Cover) const
    {
        return {{i_Position, 0}, m_White.Uv(anchor::c_CENTER), m_Brush.Style.Tint * i_Color, {0, i_Cover}};
    }

    const Graphic::Brush& m_Brush;
    const TextureRegion& m_White;
    std::array<FlatVertex, 4> m_Quad;
    bool m_IsBegun = false;
};

}  // namespace

void RawImage::Paint(const Brush& i_Brush) const
{
    if (m_Texture)
        i_Brush.Batch.AddRect({m_Texture}, Rectangle()->LocalRect(), i_Brush.Style);
}

void GradientImage::Paint(const Brush& i_Brush) const
{
    const Rect& area = Rectangle()->LocalRect();
    const Vec2 along = area.Size * (m_IsHorizontal ? Vec2(1, 0) : Vec2(0, 1));
    Ribbon ribbon(i_Brush);
    const auto extend = [&](float i_Time, Color i_Color) {
        const Vec2 start = area.Min + along * i_Time;
        ribbon.Extend(start, start + (area.Size - along), i_Color);
    };
    extend(0, m_Gradient.Evaluate(0));
    // The ends are drawn anyway, so keys at 0 and 1 are passed over. Keys at 0, 0.3 and 1 make
    // three edges and two quads.
    for (const auto& [time, color] : m_Gradient.Keys())
        if (time > 0 && time < 1)
            extend(time, color);
    extend(1, m_Gradient.Evaluate(1));
}

void InverseRoundMask::Paint(const Brush& i_Brush) const
{
    constexpr int c_SEGMENTS = 128;
    const Rect& area = Rectangle()->LocalRect();
    const Vec2 radius = glm::max(area.Size / 2.f, 0.f);
    const float reach = glm::length(Vec2(Screen::Size()));  // in pixels: enough from any point of the screen
    // A window less than a pixel across closes altogether.
    const float rimCover = std::min(radius.x, radius.y) < i_Brush.PixelSize / 2 ? 1 : 0;

    Ribbon ribbon(i_Brush);
    for (int i = 0; i <= c_SEGMENTS; ++i) {
        // The remainder gives the last edge exactly the angle of the first, which closes the ring.
        const float angle = 2 * c_PI * static_cast<float>(i % c_SEGMENTS) / c_SEGMENTS;
        const Vec2 way(std::cos(angle), std::sin(angle));
        const Vec2 rim = area.Center() + way * radius;
        // The cover grows from 0 to `reach` over as many pixels, thus by 1 a pixel, which softens
        // the rim over one pixel at any scale.
        ribbon.Extend(rim, rim + way * (reach * i_Brush.PixelSize), c_WHITE, {rimCover, reach});
    }
}

}  // namespace engine
