#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Hangs the `Rigidbody` on its object from the object's parent, like the wing of a door. The pose in which it is built
/// is angle 0, to which a spring draws it back. It meets other bodies only, never scenery, so it cannot jam in its
/// frame.
class HingeJoint final : public Component {
public:
    Vec3 m_Anchor;             ///< A point on the axis, in the object's space.
    Vec3 m_Axis = c_UP;        ///< In the object's space.
    Vec2 m_Limits{-100, 100};  ///< Degrees.
    float m_Spring = 30;  ///< Angular acceleration for each unit of angle, whatever the mass: 40 swings once a second.
    float m_Damper = 3;   ///< The rate, each second, at which the swing's speed decays.

private:
    friend class Dynamics;

    void AttachHook() override;
    void ValidateHook() override;
    void EnableHook() override { reshapeBody(); }
    void DisableHook() override { reshapeBody(); }

    void reshapeBody();
    /// Puts the anchor back where it was built, whatever the object's rotation is now.
    void rehang();
    Vec3 anchorOffset() const;

    Vec3 m_RestAnchor;  ///< In the parent's space.
    Quat m_RestRotation;
};

}  // namespace engine
