#pragma once

#include "engine/physics/StepPose.h"
#include "engine/physics/bullet/Solid.h"

class btHingeConstraint;

namespace engine {

class HingeJoint;
class Rigidbody;

/// A rigid body while Bullet moves it. Between steps the truth lies with the component and its object.
class Dynamics {
public:
    explicit Dynamics(Rigidbody& i_Body);
    ~Dynamics();

    void SetRunning(bool i_IsRunning);
    /// Its collider or its hinge has changed.
    void Invalidate() { m_IsStale = true; }

    void BeforeStep();
    void AfterStep();
    void Show();

private:
    void rebuild();
    void leaveWorld();
    Collider* findCollider() const;
    void takeMass(const Volume& i_Volume);
    void hang();
    void takePose();
    void takeVelocities();
    void pullSpring();

    Rigidbody& m_Body;
    Solid m_Solid;
    Ref<HingeJoint> m_Hinge;
    std::unique_ptr<btHingeConstraint> m_Joint;
    btTransform m_Offset;  ///< The centre of mass, seen from the object without its scale.
    Mat4 m_KnownMatrix;
    Vec3 m_KnownScale;
    StepPose m_Pose;
    bool m_IsRunning = false;
    bool m_IsStale = true;
};

}  // namespace engine
