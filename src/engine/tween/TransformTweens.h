#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Tweens of a scene object's pose. Their target is that object.
namespace engine::tween {

enum class eRotateMode {
    Shortest,     ///< To these angles by the shortest way.
    Full,         ///< To these angles one by one, through whole turns if they say so.
    LocalAxisAdd  ///< By these angles, about the object's own axes. Relative makes no difference.
};

Tween Move(SceneObject* i_Object, const Vec3& i_Position, float i_Seconds);
Tween LocalMove(SceneObject* i_Object, const Vec3& i_Position, float i_Seconds);
Tween LocalMoveAxis(SceneObject* i_Object, int i_Axis, float i_Position, float i_Seconds);

/// To a vector, or to one number on all axes.
Tween Scale(SceneObject* i_Object, const Quantity& i_Scale, float i_Seconds);

Tween Rotate(SceneObject* i_Object, const Vec3& i_Degrees, float i_Seconds, eRotateMode i_Mode = eRotateMode::Shortest);
Tween LocalRotate(SceneObject* i_Object, const Vec3& i_Degrees, float i_Seconds,
                  eRotateMode i_Mode = eRotateMode::Shortest);

/// Swings out by the punch and about the start value, ever less, to end exactly on it. Vibrato is swings a second
/// (there are always two); elasticity, from 0 to 1, is how far the back swings pass the start.
Tween PunchScale(SceneObject* i_Object, const Quantity& i_Punch, float i_Seconds, int i_Vibrato = 10,
                 float i_Elasticity = 1);

}  // namespace engine::tween
