#pragma once

#include "engine/physics/ContactHooks.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

class SplinePath;

namespace Project::Level3Namespace {

/// Bakes a logo's loop: bounces its body between walls tagged "Left", "Right", "Top" and "Bottom", and notes each
/// contact until one is back at the start. It belongs at the top level of a scene.
class PathCreator final : public engine::Component, public engine::CollisionHooks2D {
public:
    std::vector<engine::Ref<SplinePath>> m_Splines;  ///< By level.
    engine::Ref<engine::Rigidbody2D> m_Body;
    engine::Vec3 m_InitialPosition;  ///< In the world, just clear of a wall.
    int m_Level = 0;
    float m_Speed = 0;  ///< Each bounce loses up to one step's way, so slower is truer.
    float m_StopDistance = 0;

    bool IsIdle() const { return m_MoveDirection == engine::c_ZERO; }

    void reset();
    void launch();
    /// Writes the points so far into the level's spline.
    void stop();

private:
    void PhysicsStepHook() override;
    void CollisionEnterHook(engine::Collider2D& i_Other) override;

    std::vector<engine::Vec3> m_Points;
    engine::Vec3 m_MoveDirection;
};

}  // namespace Project::Level3Namespace
