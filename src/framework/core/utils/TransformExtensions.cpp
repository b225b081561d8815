#include "framework/core/utils/TransformExtensions.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace MirvaneSDKSlim::inline ExtensionMethods {

void SetX(SceneObject* i_Object, float i_X)
{
    i_Object->SetPosition(Change(i_Object->Position(), i_X));
}

void SetY(SceneObject* i_Object, float i_Y)
{
    i_Object->SetPosition(Change(i_Object->Position(), {}, i_Y));
}

void SetZ(SceneObject* i_Object, float i_Z)
{
    i_Object->SetPosition(Change(i_Object->Position(), {}, {}, i_Z));
}

void AddX(SceneObject* i_Object, float i_X)
{
    SetX(i_Object, i_Object->Position().x + i_X);
}

void AddY(SceneObject* i_Object, float i_Y)
{
    SetY(i_Object, i_Object->Position().y + i_Y);
}

void SetLocalX(SceneObject* i_Object, float i_X)
{
    i_Object->SetLocalPosition(Change(i_Object->LocalPosition(), i_X));
}

void SetLocalY(SceneObject* i_Object, float i_Y)
{
    i_Object->SetLocalPosition(Change(i_Object->LocalPosition(), {}, i_Y));
}

void SetLocalZ(SceneObject* i_Object, float i_Z)
{
    i_Object->SetLocalPosition(Change(i_Object->LocalPosition(), {}, {}, i_Z));
}

void AddLocalY(SceneObject* i_Object, float i_Y)
{
    SetLocalY(i_Object, i_Object->LocalPosition().y + i_Y);
}

void SetLocalScaleX(SceneObject* i_Object, float i_X)
{
    i_Object->SetLocalScale(Change(i_Object->LocalScale(), i_X));
}

void SetLocalScaleY(SceneObject* i_Object, float i_Y)
{
    i_Object->SetLocalScale(Change(i_Object->LocalScale(), {}, i_Y));
}

void SetLocalScaleZ(SceneObject* i_Object, float i_Z)
{
    i_Object->SetLocalScale(Change(i_Object->LocalScale(), {}, {}, i_Z));
}

void Reset(SceneObject* i_Object)
{
    i_Object->SetLocalPosition(c_ZERO);
    i_Object->SetLocalRotation(c_IDENTITY);
    i_Object->SetLocalScale(c_ONE);
}

Vec3 Change(const Vec3& i_Vector, std::optional<float> i_X, std::optional<float> i_Y, std::optional<float> i_Z)
{
    return {i_X.value_or(i_Vector.x), i_Y.value_or(i_Vector.y), i_Z.value_or(i_Vector.z)};
}

Vec3 Round(const Vec3& i_Vector)
{
    const auto round = [](float i_Value) { return std::nearbyint(i_Value * 100) / 100; };
    return {round(i_Vector.x), round(i_Vector.y), round(i_Vector.z)};
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
