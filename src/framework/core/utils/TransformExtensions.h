#pragma once

#include "engine/base/Math.h"
#include "framework/core/Sdk.h"

#include <optional>

namespace engine {
class SceneObject;
}

namespace MirvaneSDKSlim::inline ExtensionMethods {

// One axis of the world position.
void SetX(engine::SceneObject* i_Object, float i_X);
void SetY(engine::SceneObject* i_Object, float i_Y);
void SetZ(engine::SceneObject* i_Object, float i_Z);
void AddX(engine::SceneObject* i_Object, float i_X);
void AddY(engine::SceneObject* i_Object, float i_Y);

void SetLocalX(engine::SceneObject* i_Object, float i_X);
void SetLocalY(engine::SceneObject* i_Object, float i_Y);
void SetLocalZ(engine::SceneObject* i_Object, float i_Z);
void AddLocalY(engine::SceneObject* i_Object, float i_Y);

void SetLocalScaleX(engine::SceneObject* i_Object, float i_X);
void SetLocalScaleY(engine::SceneObject* i_Object, float i_Y);
void SetLocalScaleZ(engine::SceneObject* i_Object, float i_Z);

/// Puts the object on its parent's origin, unturned and unscaled.
void Reset(engine::SceneObject* i_Object);

/// A copy with the given axes replaced.
engine::Vec3 Change(const engine::Vec3& i_Vector, std::optional<float> i_X = {}, std::optional<float> i_Y = {},
                    std::optional<float> i_Z = {});
/// To two decimals, half to even.
engine::Vec3 Round(const engine::Vec3& i_Vector);

inline engine::Vec3 Clone(const engine::Vec3& i_Vector)
{
    return i_Vector;
}

inline engine::Quat ToQuaternion(const engine::Vec3& i_Degrees)
{
    return engine::Euler(i_Degrees);
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
