#pragma once

#include "engine/scene/SceneObject.h"

namespace KeltoTransformExtensions {

// A copy with one coordinate replaced.
[[nodiscard]] inline engine::Vec3 SetPositionX(const engine::Vec3& i_Vector, float i_X)
{
    return {i_X, i_Vector.y, i_Vector.z};
}

[[nodiscard]] inline engine::Vec3 SetPositionY(const engine::Vec3& i_Vector, float i_Y)
{
    return {i_Vector.x, i_Y, i_Vector.z};
}

[[nodiscard]] inline engine::Vec3 SetPositionZ(const engine::Vec3& i_Vector, float i_Z)
{
    return {i_Vector.x, i_Vector.y, i_Z};
}

// One coordinate of the world position.
inline float GetPositionX(const engine::SceneObject* i_Object)
{
    return i_Object->Position().x;
}

inline float GetPositionY(const engine::SceneObject* i_Object)
{
    return i_Object->Position().y;
}

inline float GetPositionZ(const engine::SceneObject* i_Object)
{
    return i_Object->Position().z;
}

inline void SetPositionX(engine::SceneObject* i_Object, float i_X)
{
    i_Object->SetPosition(SetPositionX(i_Object->Position(), i_X));
}

inline void SetPositionY(engine::SceneObject* i_Object, float i_Y)
{
    i_Object->SetPosition(SetPositionY(i_Object->Position(), i_Y));
}

inline void SetPositionZ(engine::SceneObject* i_Object, float i_Z)
{
    i_Object->SetPosition(SetPositionZ(i_Object->Position(), i_Z));
}

// One coordinate of the local position.
inline void SetPositionLocalX(engine::SceneObject* i_Object, float i_X)
{
    i_Object->SetLocalPosition(SetPositionX(i_Object->LocalPosition(), i_X));
}

inline void SetPositionLocalY(engine::SceneObject* i_Object, float i_Y)
{
    i_Object->SetLocalPosition(SetPositionY(i_Object->LocalPosition(), i_Y));
}

inline void SetPositionLocalZ(engine::SceneObject* i_Object, float i_Z)
{
    i_Object->SetLocalPosition(SetPositionZ(i_Object->LocalPosition(), i_Z));
}

}  // namespace KeltoTransformExtensions
