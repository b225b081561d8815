#include "engine/ui/text/Outline.h"

namespace engine {
namespace {

constexpr float c_FLATNESS = 0.04f;  // pixels by which an edge may miss its curve

/// Each channel holds a quarter of the range. Their mean has ten bits, and survives filtering.
Pixel encode(float i_Value)
{
    const auto quarter = [&](float i_Index) {
        return static_cast<uint8_t>(Clamp01(i_Value * 4 - i_Index) * 255 + 0.5f);
    };
    return {quarter(0), quarter(1), quarter(2), quarter(3)};
}

}  // namespace

void Outline::LineTo(Vec2 i_Point)
{
    if (i_Point != m_Pen)
        m_Edges.push_back({std::exchange(m_Pen, i_Point), i_Point});
}

void Outline::CubicTo(Vec2 i_First, Vec2 i_Second, Vec2 i_End)
{
    const Vec2 start = m_Pen;
    const float bend =
        std::max(glm::length(start - 2.f * i_First + i_Second), glm::length(i_First - 2.f * i_Second + i_End));
    const float steps = std::ceil(std::sqrt(0.75f * bend / c_FLATNESS));  // Wang's bound
    for (float step = 1; step < steps; ++step) {
        const float t = step / steps, u = 1 - t;
        LineTo(u * u * u * start + 3 * u * t * (u * i_First + t * i_Second) + t * t * t * i_End);
    }
    LineTo(i_End);
}

void Outline::QuadraticTo(Vec2 i_Control, Vec2 i_End)
{
    CubicTo(Lerp(m_Pen, i_Control, 2.f / 3), Lerp(i_End, i_Control, 2.f / 3), i_End);
}

Rect Outline::PixelBounds(float i_Margin) const
{
    Vec2 min = m_Pen, max = m_Pen;
    for (const Edge& edge : m_Edges) {
        min = glm::min(min, edge.From);
        max = glm::max(max, edge.From);
    }
    min = glm::floor(min - i_Margin);
    return {min, glm::ceil(max + i_Margin) - min};
}

/// Row by row, each edge near the row updates only the pixels within the spread of it: beyond, every distance reads as
/// the spread, and only the winding, which each edge that crosses the row gives to all of it, tells inside from out.
Bitmap Outline::DistanceField(float i_Spread) const
{
    const Rect bounds = PixelBounds(i_Spread);
    Bitmap field(static_cast<int>(bounds.Size.x), static_cast<int>(bounds.Size.y));
    std::vector<float> leastSquares(static_cast<std::size_t>(field.Width));
    std::vector<int> windings(leastSquares.size());
    const auto columnOf = [&](float i_X) {
        return std::clamp(static_cast<int>(std::floor(i_X - bounds.Min.x)), 0, field.Width);
    };
    for (int row = 0; row < field.Height; ++row) {
        const float y = bounds.Max().y - static_cast<float>(row) - 0.5f;
        std::ranges::fill(leastSquares, i_Spread * i_Spread);
        std::ranges::fill(windings, 0);
        for (const auto& [from, to] : m_Edges) {
            const auto [low, high] = std::minmax(from.y, to.y);
            if (!(y > low - i_Spread && y < high + i_Spread))
                continue;
            const Vec2 along = to - from;
            const auto [left, right] = std::minmax(from.x, to.x);
            const int end = columnOf(right + i_Spread) + 1;
            for (int column = columnOf(left - i_Spread); column < std::min(end, field.Width); ++column) {
                const Vec2 toPoint = Vec2(bounds.Min.x + static_cast<float>(column) + 0.5f, y) - from;
                const Vec2 gap = toPoint - along * Clamp01(glm::dot(toPoint, along) / glm::dot(along, along));
                leastSquares[column] = std::min(leastSquares[column], glm::dot(gap, gap));
            }
            if ((from.y <= y) == (to.y <= y))
                continue;
            for (int column = 0; column < field.Width; ++column) {
                const float toPointX = bounds.Min.x + static_cast<float>(column) + 0.5f - from.x;
                windings[column] += along.x * (y - from.y) > along.y * toPointX ? 1 : -1;
            }
        }
        for (int column = 0; column < field.Width; ++column) {
            const float distance = std::sqrt(leastSquares[column]);
            field.At(column, row) =
                encode(InverseLerp(-i_Spread, i_Spread, windings[column] != 0 ? distance : -distance));
        }
    }
    return field;
}

}  // namespace engine
