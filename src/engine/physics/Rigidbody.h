#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Dynamics;

enum class eForceMode {
    Force,   ///< Newtons, for the length of the next step.
    Impulse  ///< Newton seconds, at once.
};

/// Moves its object by gravity, forces and contacts; setting the object's pose teleports it. It is solid through one
/// collider, the first on or below its object that is no trigger, and may carry any number of triggers.
///
/// A kinematic body is moved by its object alone, pushes other bodies aside, and costs nothing while it rests. A body
/// that is kinematic or not live has no velocity and drops every force.
class Rigidbody final : public Component {
public:
    static constexpr Vec3 c_GRAVITY{0, -9.81f, 0};

    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool i_IsKinematic);

    const Vec3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec3& i_Velocity);
    /// Radians a second about the world's axes.
    const Vec3& AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const Vec3& i_Velocity);

    /// The object's world rotation.
    Quat Rotation() const;
    void SetRotation(const Quat& i_Rotation);

    void AddForce(const Vec3& i_Force, eForceMode i_Mode = eForceMode::Force);
    void AddTorque(const Vec3& i_Torque, eForceMode i_Mode = eForceMode::Force);
    /// About the body's own axes.
    void AddRelativeTorque(const Vec3& i_Torque, eForceMode i_Mode = eForceMode::Force);
    /// Pushes away from a point that lies `i_Lift` below the centre. The force fades to nothing at the radius from the
    /// centre; a radius of 0 means no fading.
    void AddExplosionForce(float i_Force, const Vec3& i_Center, float i_Radius, float i_Lift, eForceMode i_Mode);

    float m_Mass = 1;  ///< Kilograms.
    float m_Drag = 0;  ///< The rate, each second, at which velocity decays.
    float m_AngularDrag = 0.05f;
    float m_MaxAngularSpeed = 12;     ///< Radians a second.
    bool m_IsRotationFrozen = false;  ///< Only `SetRotation` turns it.

private:
    friend class Dynamics;
    friend class Fixture;
    friend class HingeJoint;

    void EnableHook() override { restart(); }
    void DisableHook() override { restart(); }

    bool isSimulated() const { return !m_IsKinematic && IsLive(); }
    void restart();
    void reshape();

    bool m_IsKinematic = false;
    Vec3 m_Velocity;
    Vec3 m_AngularVelocity;
    Vec3 m_AngularImpulse;  ///< Waits for the step, which knows the inertia.
    std::unique_ptr<Dynamics> m_Dynamics;
};

}  // namespace engine
