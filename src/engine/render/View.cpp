#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View::View(const Mat4& i_Pose, const Mat4& i_Projection, Vec2 i_Pixels)
    : m_Pose(i_Pose), m_WorldToClip(i_Projection * glm::inverse(i_Pose)), m_Pixels(i_Pixels),
      m_PixelSizeAtUnitW(2 / (i_Projection[1][1] * i_Pixels.y))
{
    // The clip space's depth axis, taken back into the world, runs through the eye, or away from it if the projection
    // is parallel.
    const Vec4 depthAxis = glm::inverse(m_WorldToClip)[2];
    const bool isParallel = i_Projection[3][3] != 0;
    m_Viewpoint = isParallel ? Vec4(-Normalized(Vec3(depthAxis)), 0) : depthAxis / depthAxis.w;
    const Mat4 rows = glm::transpose(m_WorldToClip);
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

View View::Overlay(Vec2 i_Pixels)
{
    constexpr float c_DEPTH = 10000;  // room for what turns out of the screen's plane
    return {Mat4(1), glm::ortho(0.0f, i_Pixels.x, 0.0f, i_Pixels.y, -c_DEPTH, c_DEPTH), i_Pixels};
}

float View::PixelSize(Vec3 i_Point) const
{
    return std::abs((m_WorldToClip * Vec4(i_Point, 1)).w) * m_PixelSizeAtUnitW;
}

bool View::Sees(const Bounds& i_Box) const
{
    const Vec3 centre = i_Box.Center(), half = i_Box.Extents();
    return !i_Box.IsEmpty() && std::ranges::all_of(m_Planes, [&](const Vec4& i_Plane) {
        return glm::dot(Vec3(i_Plane), centre) + i_Plane.w + glm::dot(glm::abs(Vec3(i_Plane)), half) >= 0;
    });
}

}  // namespace engine
