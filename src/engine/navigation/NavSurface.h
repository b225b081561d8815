#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The level floor that agents walk on, at its object's height; a scene has one. It is baked once, when the scene is
/// validated, round the solid scenery colliders below its object. Hidden and disabled ones count too, so that furniture
/// which appears later never stands on a path. What will go away, such as a gate, needs a `NavPassable`. Obstacles may
/// be turned about y only.
class NavSurface final : public Component {
public:
    /// The area is in the world's x and z.
    explicit NavSurface(const Rect& i_Area) : m_Area(i_Area) {}

    /// Where to head for next, on the shortest way to the nearest point that can be reached.
    static Vec3 NextCorner(const Vec3& i_From, const Vec3& i_To);
    /// The nearest point on the floor to the goal, or where the floor ends on the straight way there from the start's
    /// nearest point; at the agents' height.
    static Vec3 StraightReach(const Vec3& i_From, const Vec3& i_To);

    Rect m_Area;
    float m_Clearance = 0.3f;   ///< How far paths keep from obstacles.
    float m_StepHeight = 0.2f;  ///< Agents walk over what is lower,
    float m_Headroom = 1.5f;    ///< and under what is higher.

private:
    void ValidateHook() override;
};

/// Agents walk through the colliders on and below this object.
class NavPassable final : public Component {};

}  // namespace engine
