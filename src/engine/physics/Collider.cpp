/*
 * Turns a 3D collider's own sizes and its object's pose into a world volume, each shape adding its
 * half size through measure().
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/Space3D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Fixture is built before m_Center is set, so its constructor can use neither that nor measure().
Collider::Collider(const Vec3& i_Center) : ColliderBase(std::make_unique<Fixture>(*this)), m_Center(i_Center) {}

Volume Collider::WorldVolume() const
{
    // A mirrored object has a negative scale, which must not make the half size negative.
    Volume volume = measure(glm::abs(Owner()->WorldScale()));
    volume.Center = Owner()->TransformPoint(m_Center);
    volume.Rotation = Owner()->Rotation();
    return volume;
}

Space& Collider::space() const
{
    return Space3D::Get();
}

void Collider::introduce(Component& i_Listener, eContact i_Contact)
{
    CallContactHook(i_Listener, i_Contact, *this);
}

Volume BoxCollider::measure(const Vec3& i_Scale) const
{
    return {.Shape = eShape::Box, .HalfSize = m_Size * i_Scale / 2.f};
}

Volume SphereCollider::measure(const Vec3& i_Scale) const
{
    // Takes the largest scale to stay round: radius 0.5 at scale {1, 3, 2} gives 1.5.
    return {.Shape = eShape::Sphere, .HalfSize = Vec3(m_Radius * std::max({i_Scale.x, i_Scale.y, i_Scale.z}))};
}

Volume CapsuleCollider::measure(const Vec3& i_Scale) const
{
    const float radius = m_Radius * std::max(i_Scale.x, i_Scale.z);
    // The half height never falls below the radius, so a wide, low capsule ends up as a sphere.
    return {.Shape = eShape::Capsule, .HalfSize = {radius, std::max(m_Height * i_Scale.y / 2, radius), radius}};
}

}  // namespace engine
