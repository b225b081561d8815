/*
 * Remembers where the hinge was built in the parent's space, and has the body reshaped when the
 * joint is switched on or off.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void HingeJoint::AttachHook()
{
    Owner()->GetOrAdd<Rigidbody>();
}

void HingeJoint::ValidateHook()
{
    m_RestAnchor = Owner()->LocalPosition() + anchorOffset();
    m_RestRotation = Owner()->LocalRotation();
}

void HingeJoint::reshapeBody()
{
    if (auto* body = Get<Rigidbody>())
        body->reshape();
}

void HingeJoint::rehang()
{
    // The offset follows the current rotation, so the object's origin moves round the fixed
    // anchor.
    Owner()->SetLocalPosition(m_RestAnchor - anchorOffset());
}

Vec3 HingeJoint::anchorOffset() const
{
    return Owner()->LocalRotation() * (Owner()->LocalScale() * m_Anchor);
}

}  // namespace engine
