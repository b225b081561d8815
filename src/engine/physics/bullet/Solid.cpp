/*
 * Turns a collider's volume into a Bullet shape and decides by role, layer and trigger flag which
 * solids meet. `Represent` sets what the solid stands for, `SetShape` its form and `Teleport` its
 * place.
 */
#include "engine/physics/bullet/Solid.h"

#include "engine/scene/SceneObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// Objects grow from a scale of 0, which no shape may have.
constexpr float c_SMALLEST_SIZE = 0.001f;

}  // namespace

// The base is built before `m_Shape` exists, so it gets no shape until `SetShape` is called.
Solid::Solid() : btRigidBody(0, nullptr, nullptr), m_Shape(std::in_place_type<btSphereShape>, c_SMALLEST_SIZE) {}

Solid& Solid::Of(const btBroadphaseProxy& i_Proxy)
{
    // Bullet stores a `btCollisionObject` pointer as `void*`, so the cast goes back through that
    // type. Everything in the world has to be a `Solid`.
    return *static_cast<Solid*>(static_cast<btCollisionObject*>(i_Proxy.m_clientObject));
}

void Solid::Represent(Collider* i_Collider, eRole i_Role)
{
    m_Collider = i_Collider;
    m_Role = i_Role;
    // A ghost keeps its former layer, which does not matter for collisions, as `stops` is false
    // for it on either side.
    if (!i_Collider)
        return;
    m_Layer = i_Collider->Owner()->Layer();
    m_IsTrigger = i_Collider->m_IsTrigger;
    // Bullet multiplies the two frictions, so roots give their geometric mean.
    setFriction(std::sqrt(i_Collider->m_Material.Friction));
    setRestitution(i_Collider->m_Material.Bounciness);
}

void Solid::SetShape(const Volume& i_Volume)
{
    m_Kind = i_Volume.Shape;
    // The size is kept as given, not as enlarged below; otherwise `HasShapeOf` would fail for a
    // collider of size 0 at each look.
    m_HalfSize = i_Volume.HalfSize;
    const Vec3 half = glm::max(m_HalfSize, c_SMALLEST_SIZE);
    if (m_Kind == eShape::Box)
        setCollisionShape(&m_Shape.emplace<btBoxShape>(ToBullet(half)));
    else if (m_Kind == eShape::Sphere)
        setCollisionShape(&m_Shape.emplace<btSphereShape>(half.x));
    else
        setCollisionShape(&m_Shape.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x)));
}

void Solid::Teleport(const btTransform& i_Pose)
{
    setWorldTransform(i_Pose);
    setInterpolationWorldTransform(i_Pose);
    // The world inertia depends on the rotation, and `Dynamics::takeVelocities` reads it before
    // the step.
    updateInertiaTensor();
}

bool Solid::CollidesWith(const Solid& i_Other) const
{
    // One side stopping the other is enough: a free body does not stop a hinged one, but is
    // stopped by it, so they collide.
    return (stops(i_Other) || i_Other.stops(*this)) && LayerTable::Meet(m_Layer, i_Other.m_Layer);
}

bool Solid::stops(const Solid& i_Body) const
{
    if (m_Role == eRole::Probe || m_Role == eRole::Ghost)
        return false;
    // A door thus swings through its frame and through other doors, and only kinematic solids hold
    // it up.
    if (i_Body.m_Role == eRole::Hinged)
        return m_Role == eRole::Kinematic;
    return i_Body.m_Role == eRole::Free;
}

bool Solid::Overlaps(const Solid& i_Other) const
{
    const auto* own = static_cast<const btConvexShape*>(getCollisionShape());
    const auto* other = static_cast<const btConvexShape*>(i_Other.getCollisionShape());
    // The distance is between the shapes' cores, and is not found when those intersect.
    btGjkEpaSolver2::sResults gap;
    // The core of a sphere is its centre and its margin the radius: spheres of radius 1 and 2
    // whose centres are 2.5 apart overlap, as 2.5 is at most 3.
    return !btGjkEpaSolver2::Distance(own, getWorldTransform(), other, i_Other.getWorldTransform(), {1, 0, 0}, gap) ||
           gap.distance <= own->getMargin() + other->getMargin();
}

}  // namespace engine
