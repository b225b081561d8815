#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Glides its object in x and y, without gravity or spin, until solids stop the first `Collider2D` on the same object.
/// A kinematic one is moved by its object alone, and is there to make its colliders trigger.
class Rigidbody2D final : public Component {
public:
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool i_IsKinematic);

    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 i_Velocity) { m_Velocity = i_Velocity; }

private:
    void EnableHook() override { refitColliders(); }
    void DisableHook() override { refitColliders(); }

    void refitColliders();

    bool m_IsKinematic = false;
    Vec2 m_Velocity;
};

}  // namespace engine
