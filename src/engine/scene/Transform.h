#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <vector>

namespace engine {

class SceneObject;

/// The spatial half of a scene object: its place in the tree and its pose. World values are worked out when read.
class Transform : public Object {
public:
    /// Raised when the world pose first changes after it was last read. A handler takes note and reads later.
    Event<> OnMoved;

    /// A top-level object's parent is its scene's root.
    SceneObject* Parent() const { return m_Parent; }
    /// Copy the list before a loop that re-parents, creates or destroys.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject* Child(int i_Index) const { return m_Children.at(i_Index); }

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& i_Position);
    void SetLocalRotation(const Quat& i_Rotation);
    void SetLocalScale(const Vec3& i_Scale);
    void SetLocalEuler(const Vec3& i_Degrees) { SetLocalRotation(Euler(i_Degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& i_Position);
    void SetRotation(const Quat& i_Rotation);
    void SetEulerAngles(const Vec3& i_Degrees) { SetRotation(Euler(i_Degrees)); }

    Vec3 Right() const { return Rotation() * c_RIGHT; }
    Vec3 Up() const { return Rotation() * c_UP; }
    Vec3 Forward() const { return Rotation() * c_FORWARD; }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& i_Degrees) { SetLocalRotation(glm::normalize(m_LocalRotation * Euler(i_Degrees))); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(const Vec3& i_Local) const { return WorldMatrix() * Vec4(i_Local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& i_World) const;

    /// Where the object is drawn: its world pose, unless it or an ancestor is shown between two physics steps.
    Mat4 DrawMatrix() const;
    /// Draws this subtree as if the object had this world pose. The game's rules never see it.
    void SetDrawPose(const Vec3& i_Position, const Quat& i_Rotation);
    void ClearDrawPose() { m_HasDrawOffset = false; }

protected:
    Transform() = default;

    /// Moves to the end of the new parent's children; null leaves the tree.
    void Attach(SceneObject* i_Parent);
    void MoveAmongSiblings(int i_Index);

private:
    void invalidate();
    void update() const;

    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;

    Vec3 m_LocalPosition = c_ZERO;
    Quat m_LocalRotation = c_IDENTITY;
    Vec3 m_LocalScale = c_ONE;

    mutable bool m_IsStale = true;
    mutable Mat4 m_WorldMatrix;
    mutable Quat m_WorldRotation;
    mutable Vec3 m_WorldScale;

    bool m_HasDrawOffset = false;
    Mat4 m_DrawOffset;
};

inline const Mat4& Transform::WorldMatrix() const
{
    if (m_IsStale)
        update();
    return m_WorldMatrix;
}

}  // namespace engine
