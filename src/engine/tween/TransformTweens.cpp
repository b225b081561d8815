/*
 * Builds the Motion for each kind of pose tween and hands it to Start. A vectorMotion reads and
 * writes one property of the object; alongAxis, rotate and punch then change how it writes or
 * blends. The motions keep a bare pointer, which holds because a track stops moving its value once
 * its target has expired.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/base/SmallBlocks.h"

namespace engine::tween {
namespace {

// Each lambda below holds one pointer, which std::function keeps without allocating.
template <auto Get, auto Set>
Motion vectorMotion(SceneObject* i_Object, const Quantity& i_End)
{
    // Nothing is called on the object yet, so a null one gets as far as Start, which rejects it.
    return {[i_Object] { return Vec4((i_Object->*Get)(), 0); },
            [i_Object](const Vec4& i_Value) { (i_Object->*Set)(Vec3(i_Value)); }, i_End.Raw};
}

constexpr auto position = vectorMotion<&Transform::Position, &Transform::SetPosition>;
constexpr auto localPosition = vectorMotion<&Transform::LocalPosition, &Transform::SetLocalPosition>;
constexpr auto localScale = vectorMotion<&Transform::LocalScale, &Transform::SetLocalScale>;
constexpr auto eulerAngles = vectorMotion<&Transform::EulerAngles, &Transform::SetEulerAngles>;
constexpr auto localEuler = vectorMotion<&Transform::LocalEuler, &Transform::SetLocalEuler>;

Motion alongAxis(Motion i_Motion, int i_Axis)
{
    // The other axes are read anew at each write, so separate tweens can move x and y of one
    // object together. The old Write is captured by copy before it is replaced.
    i_Motion.Write = [read = i_Motion.Read, write = i_Motion.Write, i_Axis](const Vec4& i_Value) {
        Vec4 value = read();
        value[i_Axis] = i_Value[i_Axis];
        write(value);
    };
    return i_Motion;
}

Vec4 blendShortest(const Vec4& i_From, const Vec4& i_To, float i_Fraction)
{
    const Quat from = Euler(Vec3(i_From));
    // From 350 to 10 degrees this turns by 20, not back by 340. The last step writes the given
    // angles themselves, since converting from a quaternion may yield other angles for the same
    // rotation.
    return i_Fraction == 1 ? i_To : Vec4(ToEuler(glm::normalize(glm::slerp(from, Euler(Vec3(i_To)), i_Fraction))), 0);
}

Motion aboutOwnAxes(SceneObject* i_Object, const Vec4& i_Degrees)
{
    // Many of these run at once, as coins fly: the start and the closures come from small blocks.
    const auto start = std::allocate_shared<Quat>(SmallBlockAllocator<Quat>(), i_Object->LocalRotation());
    // Reading records the rotation from which the turn begins and reports zero, so adding the
    // start to the end changes nothing. Read and Write share the record through the pointer. Its
    // first value serves a tween given From, which writes without reading.
    return {InSmallBlock{[=] {
                *start = i_Object->LocalRotation();
                return Vec4();
            }},
            InSmallBlock{[=](const Vec4& i_Turn) { i_Object->SetLocalRotation(*start * Euler(Vec3(i_Turn))); }},
            i_Degrees};
}

Tween rotate(SceneObject* i_Object, Motion i_Angles, float i_Seconds, eRotateMode i_Mode)
{
    // Full keeps the straight line between the angles, so 0 to 720 makes two turns. The null test
    // is needed here because aboutOwnAxes reads the object at once.
    if (i_Mode == eRotateMode::Shortest)
        i_Angles.Blend = blendShortest;
    else if (i_Mode == eRotateMode::LocalAxisAdd && i_Object)
        i_Angles = aboutOwnAxes(i_Object, i_Angles.End);
    return Start(i_Object, std::move(i_Angles), i_Seconds);
}

// Swing n of N lasts n shares of the time, so the first is the sharpest.
float punchOffset(float i_Fraction, int i_Swings, float i_Elasticity)
{
    // The offset at the end of a swing. With four swings and elasticity 1 these are 1, -0.75, 0.5
    // and 0.
    const auto extreme = [&](int i_Swing) {
        const float strength = 1 - static_cast<float>(i_Swing - 1) / static_cast<float>(i_Swings);
        return i_Swing == 0 || i_Swing == i_Swings ? 0 : i_Swing % 2 == 1 ? strength : -strength * i_Elasticity;
    };
    // Four swings make 1 + 2 + 3 + 4 = 10 shares. A fraction of 0.2 is 2 shares: one for the first
    // swing, and one of the second's two. Eased to 0.75 between 1 and -0.75, that gives -0.3125.
    float shares = i_Fraction * static_cast<float>(i_Swings * (i_Swings + 1) / 2);
    int swing = 1;
    for (; swing < i_Swings && shares > static_cast<float>(swing); ++swing)
        shares -= static_cast<float>(swing);
    return Lerp(extreme(swing - 1), extreme(swing), EvaluateEase(eEase::OutQuad, shares / static_cast<float>(swing)));
}

Tween punch(SceneObject* i_Object, Motion i_Motion, float i_Seconds, int i_Vibrato, float i_Elasticity)
{
    // A single swing would run from 0 to 0 and show nothing, hence at least two. A vibrato of 10
    // over 0.5 seconds gives 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(i_Vibrato) * i_Seconds));
    i_Motion.Blend = [swings, elasticity = Clamp01(i_Elasticity)](const Vec4& i_Start, const Vec4& i_Punch, float t) {
        return i_Start + i_Punch * punchOffset(t, swings, elasticity);
    };
    // punchOffset eases each swing itself, so the default ease must not bend the time as well.
    return Start(i_Object, std::move(i_Motion), i_Seconds).Ease(eEase::Linear);
}

}  // namespace

Tween Move(SceneObject* i_Object, const Vec3& i_Position, float i_Seconds)
{
    return Start(i_Object, position(i_Object, i_Position), i_Seconds);
}

Tween LocalMove(SceneObject* i_Object, const Vec3& i_Position, float i_Seconds)
{
    return Start(i_Object, localPosition(i_Object, i_Position), i_Seconds);
}

Tween LocalMoveAxis(SceneObject* i_Object, int i_Axis, float i_Position, float i_Seconds)
{
    // The one number fills all places of the end value, so it is there whichever axis is picked.
    return Start(i_Object, alongAxis(localPosition(i_Object, i_Position), i_Axis), i_Seconds);
}

Tween Scale(SceneObject* i_Object, const Quantity& i_Scale, float i_Seconds)
{
    return Start(i_Object, localScale(i_Object, i_Scale), i_Seconds);
}

Tween Rotate(SceneObject* i_Object, const Vec3& i_Degrees, float i_Seconds, eRotateMode i_Mode)
{
    return rotate(i_Object, eulerAngles(i_Object, i_Degrees), i_Seconds, i_Mode);
}

Tween LocalRotate(SceneObject* i_Object, const Vec3& i_Degrees, float i_Seconds, eRotateMode i_Mode)
{
    return rotate(i_Object, localEuler(i_Object, i_Degrees), i_Seconds, i_Mode);
}

Tween PunchScale(SceneObject* i_Object, const Quantity& i_Punch, float i_Seconds, int i_Vibrato, float i_Elasticity)
{
    return punch(i_Object, localScale(i_Object, i_Punch), i_Seconds, i_Vibrato, i_Elasticity);
}

}  // namespace engine::tween
