/*
 * Has the colliders fitted again when the body's state changes, since `Fixture2D::Insert` decides
 * there which collider drives.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/ColliderBase.h"

namespace engine {

void Rigidbody2D::SetKinematic(bool i_IsKinematic)
{
    if (std::exchange(m_IsKinematic, i_IsKinematic) != i_IsKinematic && IsLive())
        refitColliders();
}

void Rigidbody2D::refitColliders()
{
    ColliderBase::RefitAll(*Owner());
}

}  // namespace engine
