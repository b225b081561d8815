#pragma once

#include "engine/physics/ColliderBase.h"

namespace engine {

enum class eShape { Box, Sphere, Capsule };

/// A collider's shape in world space. Spheres and capsules have their radius in x and z.
struct Volume {
    eShape Shape = eShape::Box;
    Vec3 Center = c_ZERO;
    Quat Rotation = c_IDENTITY;
    Vec3 HalfSize;
};

/// A solid or a trigger in 3D. It belongs to the nearest `Rigidbody` on its object or above it; without one it is
/// scenery.
class Collider : public ColliderBase {
public:
    /// Also while it is disabled.
    Volume WorldVolume() const;

    Vec3 m_Center;

protected:
    explicit Collider(const Vec3& i_Center);

private:
    /// Its shape and half size at that scale.
    virtual Volume measure(const Vec3& i_Scale) const = 0;

    Space& space() const override;
    void introduce(Component& i_Listener, eContact i_Contact) override;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& i_Size = c_ONE, const Vec3& i_Center = c_ZERO) : Collider(i_Center), m_Size(i_Size)
    {}

    Vec3 m_Size;

private:
    Volume measure(const Vec3& i_Scale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float i_Radius = 0.5f, const Vec3& i_Center = c_ZERO)
        : Collider(i_Center), m_Radius(i_Radius)
    {}

    float m_Radius;

private:
    Volume measure(const Vec3& i_Scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float i_Radius = 0.5f, float i_Height = 2, const Vec3& i_Center = c_ZERO)
        : Collider(i_Center), m_Radius(i_Radius), m_Height(i_Height)
    {}

    float m_Radius;
    float m_Height;  ///< With both caps.

private:
    Volume measure(const Vec3& i_Scale) const override;
};

}  // namespace engine
