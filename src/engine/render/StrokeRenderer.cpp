/*
 * Turns the points that a subclass traces into a ribbon of quads facing the camera. Fill closes a
 * loop, drops points that coincide, measures the whole length, then walks the points and gives
 * each a pair of vertices. Each side is chosen with the one before it in mind, so the walk must go
 * in order.
 */
#include "engine/render/StrokeRenderer.h"

namespace engine {
namespace {

constexpr float c_SAME_POINT = 1e-4f;
constexpr float c_LONGEST_MITRE = 2;

/// The offset of one unit to the ribbon's side at a point. Where the way doubles back, as a pendulum's does, the ribbon
/// folds flat instead of twisting.
Vec3 sideAt(Vec3 i_In, Vec3 i_Out, Vec3 i_Facing, Vec3 i_SideBefore)
{
    const Vec3 before = Normalized(glm::cross(i_In, i_Facing));
    Vec3 after = Normalized(glm::cross(i_Out, i_Facing));
    if (glm::dot(before, after) < -0.6f)
        after = -after;
    // Dividing by 1 + dot makes a mitre that keeps the ribbon's width through a bend: 1.41 long at
    // a right angle. The limit keeps sharp bends from growing spikes.
    const Vec3 side = ClampLength((before + after) / (1 + glm::dot(before, after)), c_LONGEST_MITRE);
    return glm::dot(before, i_SideBefore) < 0 ? -side : side;
}

}  // namespace

void StrokeRenderer::Fill(FlatBatch& i_Batch, const View& i_View)
{
    thread_local std::vector<Vec3> points;
    points.clear();
    const bool isLoop = Trace(points);
    if (isLoop && !points.empty())
        points.push_back(points.front());
    // Coinciding points would give a way without direction. Two distinct points also keep the
    // length, a divisor below, above 0.
    points.erase(std::unique(points.begin(), points.end(),
                             [](Vec3 i_A, Vec3 i_B) { return glm::distance(i_A, i_B) < c_SAME_POINT; }),
                 points.end());
    if (points.size() < 2)
        return;

    const std::size_t last = points.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i)
        length += glm::distance(points[i], points[i + 1]);

    const TextureRegion& image = ImageOr(Sprite::White).Region();
    std::array<FlatVertex, 4> quad;
    Vec3 side(0);
    float travelled = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 in = i > 0 ? points[i] - points[i - 1] : isLoop ? points[last] - points[last - 1] : c_ZERO;
        const Vec3 out = i < last ? points[i + 1] - points[i] : isLoop ? points[1] - points[0] : c_ZERO;
        side = sideAt(in, out, i_View.Forward(), side);
        travelled += i > 0 ? glm::length(in) : 0;

        const float along = travelled / length, pixel = i_View.PixelSize(points[i]);
        const float halfWidth = Lerp(m_StartWidth, m_EndWidth, along) / 2 / pixel;
        // Thinner than a pixel, a stroke fades instead of breaking up.
        const float reach = std::max(halfWidth, 0.5f) + 0.5f;
        Color tint = Lerp(m_StartColor, m_EndColor, along) * MaterialTint();
        // A half width of 0.25 pixels is drawn with a reach of 1 and half its alpha.
        tint.a *= Clamp01(2 * halfWidth);

        // The previous pair comes first and reversed, so that the corners run round the quad. At
        // the first point there is no previous pair, hence no quad yet.
        quad = {quad[3], quad[2],
                FlatVertex{points[i] + side * (reach * pixel), image.Uv({along, 1}), tint, {reach, reach}},
                FlatVertex{points[i] - side * (reach * pixel), image.Uv({along, 0}), tint, {-reach, reach}}};
        if (i > 0)
            i_Batch.AddQuad(image.Page, quad);
    }
}

}  // namespace engine
