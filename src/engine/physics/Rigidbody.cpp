/*
 * Holds the velocities of a body between steps and turns forces into changes of them. Linear
 * pushes alter the velocity at once, while turning pushes gather as an impulse; `Dynamics` reads
 * both before a step and writes the velocities back after it. Going live, ceasing to be so and
 * changing the kinematic mode all pass through `restart`, which begins again from rest.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/bullet/Dynamics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

Vec3 toImpulse(const Vec3& i_Amount, eForceMode i_Mode)
{
    // A force acts for one step: 10 N on a body of 2 kg adds 5 times the step's length to its
    // velocity, while an impulse of 10 adds 5 outright.
    return i_Mode == eForceMode::Force ? i_Amount * Time::c_STEP : i_Amount;
}

}  // namespace

Rigidbody::Rigidbody() : m_Dynamics(std::make_unique<Dynamics>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool i_IsKinematic)
{
    // The new mode is stored before `restart` runs, because `isSimulated` reads it there.
    if (std::exchange(m_IsKinematic, i_IsKinematic) != i_IsKinematic && IsLive())
        restart();
}

void Rigidbody::SetVelocity(const Vec3& i_Velocity)
{
    if (isSimulated())
        m_Velocity = i_Velocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& i_Velocity)
{
    if (!isSimulated())
        return;
    m_AngularVelocity = i_Velocity;
    // Torques gathered since the last step are dropped, or `takeVelocities` would add them to the
    // speed just set.
    m_AngularImpulse = c_ZERO;
}

Quat Rigidbody::Rotation() const
{
    return Owner()->Rotation();
}

void Rigidbody::SetRotation(const Quat& i_Rotation)
{
    Owner()->SetRotation(i_Rotation);
}

void Rigidbody::AddForce(const Vec3& i_Force, eForceMode i_Mode)
{
    if (isSimulated())
        m_Velocity += toImpulse(i_Force, i_Mode) / m_Mass;
}

void Rigidbody::AddTorque(const Vec3& i_Torque, eForceMode i_Mode)
{
    if (isSimulated())
        m_AngularImpulse += toImpulse(i_Torque, i_Mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& i_Torque, eForceMode i_Mode)
{
    AddTorque(Rotation() * i_Torque, i_Mode);
}

void Rigidbody::AddExplosionForce(float i_Force, const Vec3& i_Center, float i_Radius, float i_Lift, eForceMode i_Mode)
{
    const Vec3 away = Owner()->Position() - i_Center;
    // At a distance of 4 and a radius of 10, strength is 0.6. The lift bends the direction but not
    // this distance.
    const float strength = 1 - InverseLerp(0, i_Radius, glm::length(away));
    const Vec3 direction = Normalized(away + c_UP * i_Lift);
    AddForce((direction == c_ZERO ? c_UP : direction) * (i_Force * strength), i_Mode);
}

void Rigidbody::restart()
{
    m_Velocity = m_AngularVelocity = m_AngularImpulse = c_ZERO;
    // `Fixture::Insert` picks a collider's role by `isSimulated`, so the colliders have to be
    // fitted again as well.
    m_Dynamics->SetRunning(isSimulated());
    if (Owner()->IsActive())
        ColliderBase::RefitAll(*Owner());
}

void Rigidbody::reshape()
{
    m_Dynamics->Invalidate();
}

}  // namespace engine
