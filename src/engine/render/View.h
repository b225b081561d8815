#pragma once

#include "engine/render/Bounds.h"

#include <array>

namespace engine {

/// What a camera, or the overlay, sees in one frame.
class View {
public:
    /// `i_Pose` is the eye's place in the world, without scale.
    View(const Mat4& i_Pose, const Mat4& i_Projection, Vec2 i_Pixels);
    /// A view whose world is the screen, in pixels from the lower left.
    static View Overlay(Vec2 i_Pixels);

    const Mat4& WorldToClip() const { return m_WorldToClip; }
    Vec2 Pixels() const { return m_Pixels; }
    Vec3 Right() const { return m_Pose[0]; }
    Vec3 Up() const { return m_Pose[1]; }
    Vec3 Forward() const { return m_Pose[2]; }
    Vec3 Eye() const { return m_Pose[3]; }
    /// Where the projection looks from: the eye with w = 1, or for a parallel projection the direction towards it with
    /// w = 0.
    Vec4 Viewpoint() const { return m_Viewpoint; }

    /// How far in front of the eye a point lies.
    float Depth(Vec3 i_Point) const { return glm::dot(i_Point - Eye(), Forward()); }
    /// The world size of one pixel at a point.
    float PixelSize(Vec3 i_Point) const;
    /// False only if nothing of the box can be in view.
    bool Sees(const Bounds& i_Box) const;

private:
    Mat4 m_Pose;
    Mat4 m_WorldToClip;
    Vec2 m_Pixels;
    Vec4 m_Viewpoint;
    float m_PixelSizeAtUnitW;
    std::array<Vec4, 6> m_Planes;
};

}  // namespace engine
