/*
 * Keeps local poses as the truth and world poses as a cache. Setters and Attach mark a subtree
 * stale through invalidate, and the next read of WorldMatrix calls update, which refreshes the
 * ancestors first. The draw offset lies outside this cache and changes only what DrawMatrix
 * returns.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Transform::SetLocalPosition(const Vec3& i_Position)
{
    if (std::exchange(m_LocalPosition, i_Position) != i_Position)
        invalidate();
}

void Transform::SetLocalRotation(const Quat& i_Rotation)
{
    if (std::exchange(m_LocalRotation, i_Rotation) != i_Rotation)
        invalidate();
}

void Transform::SetLocalScale(const Vec3& i_Scale)
{
    if (std::exchange(m_LocalScale, i_Scale) != i_Scale)
        invalidate();
}

Quat Transform::Rotation() const
{
    // Called for its side effect: it refreshes the cached rotation and scale together with the
    // matrix.
    WorldMatrix();
    return m_WorldRotation;
}

Vec3 Transform::WorldScale() const
{
    WorldMatrix();
    return m_WorldScale;
}

void Transform::SetPosition(const Vec3& i_Position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(i_Position) : i_Position);
}

void Transform::SetRotation(const Quat& i_Rotation)
{
    // The conjugate undoes the parent's turn only while rotations are unit quaternions.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * i_Rotation : i_Rotation);
}

Vec3 Transform::InverseTransformPoint(const Vec3& i_World) const
{
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(i_World) : i_World;
    // Undoes the pose in reverse: position, rotation, scale. With position 1 and scale 2 on an
    // axis, 5 becomes (5 - 1) / 2 = 2.
    Vec3 local = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    return local;
}

Mat4 Transform::DrawMatrix() const
{
    // The nearest offset wins; those of higher ancestors are not added to it.
    for (const Transform* holder = this; holder; holder = holder->m_Parent)
        if (holder->m_HasDrawOffset)
            return holder->m_DrawOffset * WorldMatrix();
    return WorldMatrix();
}

void Transform::SetDrawPose(const Vec3& i_Position, const Quat& i_Rotation)
{
    const Quat turn = i_Rotation * glm::conjugate(Rotation());
    // Maps the present position onto the wanted one: from 1 to 3 without a turn gives a shift of
    // 2. The offset stays fixed, so later moves are drawn shifted too.
    m_DrawOffset = ComposeMatrix(i_Position - turn * Position(), turn, c_ONE);
    m_HasDrawOffset = true;
}

void Transform::Attach(SceneObject* i_Parent)
{
    auto* self = static_cast<SceneObject*>(this);
    if (m_Parent)
        std::erase(m_Parent->m_Children, self);
    m_Parent = i_Parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(self);
    invalidate();
}

void Transform::MoveAmongSiblings(int i_Index)
{
    if (!m_Parent)
        return;
    auto* self = static_cast<SceneObject*>(this);
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, self);
    // The index counts without the object itself: A in A, B, C moved to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(i_Index, 0, static_cast<int>(siblings.size())), self);
}

void Transform::invalidate()
{
    // Everything below a stale object is stale already.
    if (std::exchange(m_IsStale, true))
        return;
    OnMoved();
    for (Transform* child : m_Children)
        child->invalidate();
}

void Transform::update() const
{
    m_WorldMatrix = ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    if (const Transform* parent = m_Parent) {
        // Must come first: it refreshes a stale parent, whose rotation and scale are then read
        // directly.
        m_WorldMatrix = parent->WorldMatrix() * m_WorldMatrix;
        m_WorldRotation = parent->m_WorldRotation * m_WorldRotation;
        m_WorldScale *= parent->m_WorldScale;
    }
    m_IsStale = false;
}

}  // namespace engine
