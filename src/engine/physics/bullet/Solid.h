#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LayerTable.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <variant>

namespace engine {

inline btVector3 ToBullet(const Vec3& i_Vector)
{
    return {i_Vector.x, i_Vector.y, i_Vector.z};
}

inline btTransform ToBullet(const Vec3& i_Position, const Quat& i_Rotation)
{
    return btTransform({i_Rotation.x, i_Rotation.y, i_Rotation.z, i_Rotation.w}, ToBullet(i_Position));
}

inline Vec3 FromBullet(const btVector3& i_Vector)
{
    return {i_Vector.x(), i_Vector.y(), i_Vector.z()};
}

inline Quat FromBullet(const btQuaternion& i_Rotation)
{
    return {i_Rotation.w(), i_Rotation.x(), i_Rotation.y(), i_Rotation.z()};
}

enum class eRole {
    Probe,  ///< Only there to be found by overlap tests.
    Scenery,
    Kinematic,
    Ghost,  ///< A moving body without a live solid collider.
    Free,
    Hinged
};

/// Every object in the Bullet world: a body that owns its shape and knows what it stands for.
class Solid final : public btRigidBody {
public:
    Solid();

    static Solid& Of(const btBroadphaseProxy& i_Proxy);

    /// Only a ghost has no collider.
    void Represent(Collider* i_Collider, eRole i_Role);
    Collider* Represented() const { return m_Collider; }
    bool IsTrigger() const { return m_IsTrigger; }
    bool IsBody() const { return m_Role >= eRole::Ghost; }

    bool HasShapeOf(const Volume& i_Volume) const
    {
        return i_Volume.Shape == m_Kind && i_Volume.HalfSize == m_HalfSize;
    }
    /// Only while it is out of the world.
    void SetShape(const Volume& i_Volume);
    /// Moves it without giving it a velocity.
    void Teleport(const btTransform& i_Pose);

    bool CollidesWith(const Solid& i_Other) const;
    /// Whether their colliders may trigger, as far as the solids know: a first look that spares reading the colliders.
    bool MayTrigger(const Solid& i_Other) const
    {
        return (m_IsTrigger || i_Other.m_IsTrigger) && LayerTable::Meet(m_Layer, i_Other.m_Layer);
    }
    bool Overlaps(const Solid& i_Other) const;

    /// Its place among the triggers, while it is parked and is one.
    btDbvtNode* m_TriggerLeaf = nullptr;

private:
    bool stops(const Solid& i_Body) const;

    std::variant<btSphereShape, btBoxShape, btCapsuleShape> m_Shape;
    eShape m_Kind = eShape::Sphere;
    Vec3 m_HalfSize;
    Collider* m_Collider = nullptr;
    eRole m_Role = eRole::Probe;
    int m_Layer = 0;
    bool m_IsTrigger = false;
};

}  // namespace engine
