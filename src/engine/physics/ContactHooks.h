#pragma once

// A component hears of contacts by deriving from these as well:
//
//     class Collector final : public engine::Component, public engine::TriggerHooks {
//         void TriggerEnterHook(engine::Collider& i_Other) override;
//     };
//
// The hooks come at the end of a physics step, to the live components on the objects of both colliders and of their
// bodies. At least one of the two colliders must have a body, and the layer table must allow the pair.
namespace engine {

class Collider;
class Collider2D;

/// Overlaps in which either collider is a trigger.
template <class AnyCollider>
class BasicTriggerHooks {
public:
    virtual void TriggerEnterHook(AnyCollider& /*i_Other*/) {}
    /// In each later step of the overlap.
    virtual void TriggerStayHook(AnyCollider& /*i_Other*/) {}
    /// Does not come when the overlap ends because a collider is disabled, deactivated or destroyed.
    virtual void TriggerExitHook(AnyCollider& /*i_Other*/) {}

protected:
    ~BasicTriggerHooks() = default;
};

/// Two solid colliders begin to touch, one of them on a body that is not kinematic.
template <class AnyCollider>
class BasicCollisionHooks {
public:
    virtual void CollisionEnterHook(AnyCollider& i_Other) = 0;

protected:
    ~BasicCollisionHooks() = default;
};

using TriggerHooks = BasicTriggerHooks<Collider>;
using TriggerHooks2D = BasicTriggerHooks<Collider2D>;
using CollisionHooks = BasicCollisionHooks<Collider>;
using CollisionHooks2D = BasicCollisionHooks<Collider2D>;

}  // namespace engine
