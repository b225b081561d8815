/*
 * Carries a rigid body through Bullet's step. `BeforeStep` brings the solid up to date with the
 * component and its object, rebuilding it if the shape or hinge has changed, and `AfterStep`
 * writes pose and velocities back. What was written back is remembered, so that the next step can
 * tell which changes came from elsewhere. `Show` draws the object between steps.
 */
#include "engine/physics/bullet/Dynamics.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Space3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace engine {
namespace {

/// Gives a body without a collider its inertia.
constexpr Vec3 c_BARE_HALF_SIZE{0.5f, 0.5f, 0.5f};
/// In metres and in radians a second: so slow that a door does not fall asleep ajar.
constexpr float c_SLEEPING_SPEED = 0.05f;
/// The part of a body's thinnest side that is swept along its way, so that it cannot pass through a wall.
constexpr float c_SWEPT_CORE = 0.8f;

Vec3 decayed(const Vec3& i_Velocity, float i_Drag)
{
    // Dividing slows a velocity without ever reversing it, however strong the drag: when drag
    // times step is 1, half the velocity is left.
    return i_Velocity / (1 + i_Drag * Time::c_STEP);
}

btTransform poseOf(const Transform& i_Object)
{
    return ToBullet(i_Object.Position(), i_Object.Rotation());
}

}  // namespace

Dynamics::Dynamics(Rigidbody& i_Body) : m_Body(i_Body)
{
    m_Solid.setSleepingThresholds(c_SLEEPING_SPEED, c_SLEEPING_SPEED);
}

Dynamics::~Dynamics() = default;

void Dynamics::SetRunning(bool i_IsRunning)
{
    if (std::exchange(m_IsRunning, i_IsRunning) == i_IsRunning)
        return;
    // Shape, role and joint are worked out afresh by the next `BeforeStep`, which also puts the
    // solid into the world.
    m_IsStale = true;
    m_Pose.Reset(*m_Body.Owner());
    if (i_IsRunning) {
        Space3D::Get().Enlist(*this);
    } else {
        leaveWorld();
        Space3D::Get().Dismiss(*this);
    }
}

void Dynamics::BeforeStep()
{
    SceneObject& object = *m_Body.Owner();
    // A teleported object starts over from its new place, or it would be drawn gliding there.
    if (m_Pose.IsDisplaced(object))
        m_Pose.Reset(object);

    // `AfterStep` stores the matrix once it has moved the object, so a difference means that
    // something else has changed it.
    const bool wasMoved = object.WorldMatrix() != m_KnownMatrix;
    // A joint is fixed to a place in the world and a shape to a scale, so either needs a rebuild;
    // otherwise a new pose is enough.
    if (m_IsStale || (wasMoved && (m_Joint || object.WorldScale() != m_KnownScale)))
        rebuild();
    else if (wasMoved)
        takePose();
    // Comes after the pose, because a torque is turned into spin by the inertia as the body now
    // lies.
    takeVelocities();
    // The spring adds to the velocities that have just been set, so it has to come second.
    if (m_Joint && m_Solid.isActive())
        pullSpring();
}

void Dynamics::AfterStep()
{
    SceneObject& object = *m_Body.Owner();
    // A sleeping body leaves its object untouched, so the object's matrix stays the same.
    if (m_Solid.isActive()) {
        // The solid's pose is that of its centre of mass; undoing the offset gives the object's.
        const btTransform pose = m_Solid.getWorldTransform() * m_Offset.inverse();
        object.SetPosition(FromBullet(pose.getOrigin()));
        if (!m_Body.m_IsRotationFrozen)
            object.SetRotation(FromBullet(pose.getRotation()));
    }
    // Stored exactly as Bullet has them, so that `takeVelocities` can tell by comparison whether
    // anyone has changed them.
    m_Body.m_Velocity = FromBullet(m_Solid.getLinearVelocity());
    m_Body.m_AngularVelocity = FromBullet(m_Solid.getAngularVelocity());
    m_KnownMatrix = object.WorldMatrix();
    m_Pose.Advance(object);
}

void Dynamics::Show()
{
    m_Pose.Show(*m_Body.Owner());
}

void Dynamics::rebuild()
{
    // The solid has to be out of the world before its shape is replaced.
    leaveWorld();
    SceneObject& object = *m_Body.Owner();
    HingeJoint* hinge = object.Get<HingeJoint>();
    m_Hinge = hinge && hinge->IsLive() ? hinge : nullptr;
    if (m_Hinge)
        m_Hinge->rehang();

    // A collider that is not live still lends its volume for the mass, but the solid becomes a
    // ghost that collides with nothing.
    Collider* collider = findCollider();
    if (collider && collider->IsLive())
        m_Solid.Represent(collider, m_Hinge ? eRole::Hinged : eRole::Free);
    else
        m_Solid.Represent(nullptr, eRole::Ghost);
    takeMass(collider ? collider->WorldVolume()
                      : Volume{eShape::Sphere, object.Position(), object.Rotation(), c_BARE_HALF_SIZE});
    // Needs the offset from `takeMass`, and `hang` in turn needs the pose set here.
    takePose();
    if (m_Hinge)
        hang();

    Space3D::Get().AddBody(m_Solid, m_Joint.get());
    m_KnownScale = object.WorldScale();
    m_IsStale = false;
}

void Dynamics::leaveWorld()
{
    // The world lets go of the joint before it is destroyed below.
    if (m_Solid.isInWorld())
        Space3D::Get().RemoveBody(m_Solid, m_Joint.get());
    m_Joint.reset();
}

Collider* Dynamics::findCollider() const
{
    Collider* found = nullptr;
    m_Body.Owner()->ForEachObject(eSearch::ActiveOnly, [&](SceneObject& i_Part) {
        for (const auto& component : i_Part.Components()) {
            // The walk is not cut short, so once a collider is found the others are passed over.
            // Those whose nearest body is another one, further down, are left to that body.
            auto* collider = found ? nullptr : dynamic_cast<Collider*>(component.get());
            if (collider && !collider->m_IsTrigger && i_Part.GetInParents<Rigidbody>() == &m_Body)
                found = collider;
        }
    });
    return found;
}

void Dynamics::takeMass(const Volume& i_Volume)
{
    m_Solid.SetShape(i_Volume);
    // For an unturned object at x = 2 with its collider's centre at x = 3, the offset is 1 along
    // x.
    m_Offset = poseOf(*m_Body.Owner()).inverseTimes(ToBullet(i_Volume.Center, i_Volume.Rotation));

    btVector3 inertia(0, 0, 0);  // Bullet's way to say that it cannot be turned.
    if (!m_Body.m_IsRotationFrozen)
        m_Solid.getCollisionShape()->calculateLocalInertia(m_Body.m_Mass, inertia);
    m_Solid.setMassProps(m_Body.m_Mass, inertia);

    const float thinnest = std::min({i_Volume.HalfSize.x, i_Volume.HalfSize.y, i_Volume.HalfSize.z});
    // A threshold of 0 turns sweeping off for hinged bodies. With half sides of 0.5, 0.2 and 1, a
    // body is swept once it moves more than 0.2 in a step, as a sphere of radius 0.16.
    m_Solid.setCcdMotionThreshold(m_Hinge ? 0 : thinnest);
    m_Solid.setCcdSweptSphereRadius(thinnest * c_SWEPT_CORE);
}

void Dynamics::hang()
{
    // A Bullet hinge turns about the z axis of two frames, one on each side, which coincide at angle 0.
    const SceneObject& object = *m_Body.Owner();
    const Vec3 anchor = object.TransformPoint(m_Hinge->m_Anchor);
    const Quat ontoAxis = FromBullet(shortestArcQuat({0, 0, 1}, ToBullet(Normalized(m_Hinge->m_Axis))));
    // This frame is seen from the solid's centre of mass, while the post's is in world space, as
    // the fixed body sits at the origin. They coincide when the object has its rest rotation
    // relative to its parent.
    const btTransform onWing = m_Solid.getWorldTransform().inverseTimes(ToBullet(anchor, object.Rotation() * ontoAxis));
    const btTransform onPost = ToBullet(anchor, object.Parent()->Rotation() * m_Hinge->m_RestRotation * ontoAxis);

    m_Joint = std::make_unique<btHingeConstraint>(m_Solid, btTypedConstraint::getFixedBody(), onWing, onPost);
    m_Joint->setLimit(m_Hinge->m_Limits.x * c_DEG_TO_RAD, m_Hinge->m_Limits.y * c_DEG_TO_RAD);
}

void Dynamics::takePose()
{
    m_Solid.Teleport(poseOf(*m_Body.Owner()) * m_Offset);
    // A body that was asleep has to notice that its surroundings are different.
    m_Solid.activate();
}

void Dynamics::takeVelocities()
{
    // Emptied as it is read, so that each torque counts once. With frozen rotation the inverse
    // inertia is zero and the impulse has no effect.
    const Vec3 impulse = std::exchange(m_Body.m_AngularImpulse, c_ZERO);
    const Vec3 spin = m_Body.m_AngularVelocity + FromBullet(m_Solid.getInvInertiaTensorWorld() * ToBullet(impulse));
    // Compared before drag is applied; otherwise the drag alone would look like a change and keep
    // the body awake.
    if (m_Body.m_Velocity != FromBullet(m_Solid.getLinearVelocity()) ||
        spin != FromBullet(m_Solid.getAngularVelocity()))
        m_Solid.activate();

    const float fastestSpin = m_Body.m_IsRotationFrozen ? 0 : m_Body.m_MaxAngularSpeed;
    m_Solid.setLinearVelocity(ToBullet(decayed(m_Body.m_Velocity, m_Body.m_Drag)));
    m_Solid.setAngularVelocity(ToBullet(ClampLength(decayed(spin, m_Body.m_AngularDrag), fastestSpin)));
}

void Dynamics::pullSpring()
{
    const btTransform& post = m_Joint->getBFrame();
    // The z axis of the post's frame is the hinge's axis in the world.
    const btVector3 axis = post.getBasis().getColumn(2);
    const float speed = m_Solid.getAngularVelocity().dot(axis);
    // An angular acceleration, since the mass plays no part: a spring of 20 at 0.5 radians and a
    // damper of 2 at 1 radian a second give -12.
    const float pull = -m_Hinge->m_Spring * m_Joint->getHingeAngle() - m_Hinge->m_Damper * speed;

    // Turning the whole wing about the post, not about its centre, leaves the joint nothing to take away.
    const btVector3 turn = axis * (pull * Time::c_STEP);
    const btVector3 arm = m_Solid.getCenterOfMassPosition() - post.getOrigin();
    m_Solid.setAngularVelocity(m_Solid.getAngularVelocity() + turn);
    // A point at `arm` from the post moves at the turn crossed with that arm, so the centre of
    // mass gets this share.
    m_Solid.setLinearVelocity(m_Solid.getLinearVelocity() + turn.cross(arm));
}

}  // namespace engine
