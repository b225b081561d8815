/*
 * Wraps values and angles, and converts between Euler degrees, quaternions and matrices with GLM.
 * PingPong and DeltaAngle build on Repeat.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {

float Repeat(float i_Value, float i_Length)
{
    // Floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return i_Length > 0 ? std::clamp(i_Value - std::floor(i_Value / i_Length) * i_Length, 0.f, i_Length) : 0;
}

float PingPong(float i_Value, float i_Length)
{
    // For value 4 and length 3, Repeat gives 4, which lies 1 from the middle, so the result is 2.
    return i_Length - std::abs(Repeat(i_Value, 2 * i_Length) - i_Length);
}

float DeltaAngle(float i_From, float i_To)
{
    const float turn = Repeat(i_To - i_From, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float i_A, float i_B)
{
    const float tolerance = 1e-6f * std::max(std::abs(i_A), std::abs(i_B));
    return std::abs(i_A - i_B) <= std::max(tolerance, std::numeric_limits<float>::min());
}

Quat Euler(const Vec3& i_Degrees)
{
    const Vec3 radians = i_Degrees * c_DEG_TO_RAD;
    return glm::angleAxis(radians.y, c_UP) * glm::angleAxis(radians.x, c_RIGHT) * glm::angleAxis(radians.z, c_FORWARD);
}

Vec3 ToEuler(const Quat& i_Rotation)
{
    const glm::mat3 axes = glm::mat3_cast(i_Rotation);
    // The z axis's horizontal length is the cosine of the pitch. Near 0 yaw and roll can't be told
    // apart, so yaw takes the whole turn and roll is 0.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const bool isLocked = level < 1e-4f;  // Looking straight up or down, where yaw and roll are the same turn.
    Vec3 degrees = c_RAD_TO_DEG * Vec3(std::atan2(-axes[2].y, level),
                                       isLocked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                                       isLocked ? 0 : std::atan2(axes[0].y, axes[1].y));
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.f, degrees[axis]);
    return degrees;
}

Quat AngleAxis(float i_Degrees, const Vec3& i_Axis)
{
    const Vec3 axis = Normalized(i_Axis);
    return axis == c_ZERO ? c_IDENTITY : glm::angleAxis(i_Degrees * c_DEG_TO_RAD, axis);
}

Quat LookRotation(const Vec3& i_Forward, const Vec3& i_Up)
{
    const Vec3 forward = Normalized(i_Forward);
    if (forward == c_ZERO)
        return c_IDENTITY;
    Vec3 right = Normalized(glm::cross(i_Up, forward));
    // Up is parallel to forward or zero here, so another axis must give the right: x flattened
    // against forward, or, when forward is itself close to x, one derived from c_UP.
    if (right == c_ZERO)
        right = std::abs(forward.x) < 0.9f ? Normalized(c_RIGHT - forward * forward.x) : glm::cross(c_UP, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Nlerp(const Quat& i_From, const Quat& i_To, float i_Fraction)
{
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter way.
    return glm::normalize(Lerp(i_From, glm::dot(i_From, i_To) < 0 ? -i_To : i_To, i_Fraction));
}

Mat4 ComposeMatrix(const Vec3& i_Position, const Quat& i_Rotation, const Vec3& i_Scale)
{
    const glm::mat3 axes = glm::mat3_cast(i_Rotation);
    // Scaling the rotated axes means scale applies first, then rotation, then position.
    return {Vec4(axes[0] * i_Scale.x, 0), Vec4(axes[1] * i_Scale.y, 0), Vec4(axes[2] * i_Scale.z, 0),
            Vec4(i_Position, 1)};
}

}  // namespace engine
