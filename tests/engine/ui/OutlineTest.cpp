/*
 * Compares the distance field that an outline draws with a slow reference worked out straight from
 * the polygons. Each shape is traced into an Outline, and its field is then read pixel by pixel at
 * the places its bounds give, so PixelBounds and DistanceField must agree on size and position.
 */
#include "engine/ui/text/Outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

/// The field by its definition: at each pixel's centre, the distance to the nearest of all edges, inside where the
/// edges wind round it, as the mean of the channels from 0 to 1.
float expectedAt(const std::vector<Polygon>& i_Shape, Vec2 i_Point, float i_Spread)
{
    float least = INFINITY;
    int winding = 0;
    for (const Polygon& polygon : i_Shape) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            const Vec2 along = to - from, toPoint = i_Point - from;
            // Clamping keeps the nearest point on the edge itself rather than on its endless line.
            // An edge of no length would divide by zero, so a shape must not repeat a point in
            // succession.
            const float t = Clamp01(glm::dot(toPoint, along) / glm::dot(along, along));
            least = std::min(least, glm::length(toPoint - along * t));
            // The half-open comparison counts a corner level with the point once, not twice. Edges
            // on both sides of the point count, so the inside of a square that runs anticlockwise
            // sums to 2 and a point beside it to 1 - 1 = 0. In the ring the clockwise hole takes 2
            // away again.
            if ((from.y <= i_Point.y) != (to.y <= i_Point.y))
                winding += along.x * toPoint.y > along.y * toPoint.x ? 1 : -1;
        }
    }
    // An edge itself maps to 0.5. With a spread of 6, a point 3 inside gives (3 + 6) / 12 = 0.75.
    return InverseLerp(-i_Spread, i_Spread, winding != 0 ? least : -least);
}

TEST(OutlineTest, EachPixelOfTheFieldGivesItsDistanceToTheNearestEdgeAndWhetherItIsInside)
{
    const std::vector<std::pair<const char*, std::vector<Polygon>>> shapes = {
        {"square", {{{5, 5}, {35, 5}, {35, 35}, {5, 35}}}},
        {"ring", {{{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{10, 10}, {10, 30}, {30, 30}, {30, 10}}}},
        {"sliver", {{{0, 0}, {50, 3}, {49, 4}}}},
        {"overlapping squares", {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}}},
    };
    constexpr float c_SPREAD = 6;
    for (const auto& [name, shape] : shapes) {
        Outline outline;
        for (const Polygon& polygon : shape) {
            outline.MoveTo(polygon.front());
            // The index runs one past the last corner and wraps to the first, which closes the
            // polygon.
            for (std::size_t i = 1; i <= polygon.size(); ++i)
                outline.LineTo(polygon[i % polygon.size()]);
        }
        const Rect bounds = outline.PixelBounds(c_SPREAD);
        const Bitmap field = outline.DistanceField(c_SPREAD);
        ASSERT_EQ(Vec2(field.Width, field.Height), bounds.Size) << name;
        int wrong = 0;
        for (int row = 0; row < field.Height; ++row) {
            for (int column = 0; column < field.Width; ++column) {
                const Pixel pixel = field.At(column, row);
                const float mean = static_cast<float>(pixel.R + pixel.G + pixel.B + pixel.A) / (4 * 255);
                // Row 0 is the top of the bitmap while y grows upwards, so rows count down from
                // the upper bound. The half leads to the pixel's centre.
                const Vec2 centre(bounds.Min.x + static_cast<float>(column) + 0.5f,
                                  bounds.Max().y - static_cast<float>(row) - 0.5f);
                // The sum of four channels has 4 * 255 steps, finer than one channel could hold.
                // The tolerance is just over half such a step, which leaves room for rounding and
                // little else.
                wrong += std::abs(mean - expectedAt(shape, centre, c_SPREAD)) > 0.6f / (4 * 255);
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

}  // namespace
}  // namespace engine
