#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float c_PI = 3.14159265358979f;
inline constexpr float c_DEG_TO_RAD = c_PI / 180;
inline constexpr float c_RAD_TO_DEG = 180 / c_PI;

inline constexpr Vec3 c_ZERO{0, 0, 0};
inline constexpr Vec3 c_ONE{1, 1, 1};
inline constexpr Vec3 c_RIGHT{1, 0, 0};
inline constexpr Vec3 c_UP{0, 1, 0};
inline constexpr Vec3 c_FORWARD{0, 0, 1};
inline constexpr Quat c_IDENTITY{1, 0, 0, 0};

constexpr float Clamp01(float i_Value)
{
    return i_Value > 0 ? std::min(i_Value, 1.f) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& i_From, const T& i_To, float i_Fraction)
{
    return i_From + (i_To - i_From) * i_Fraction;
}

template <class T>
constexpr T Lerp(const T& i_From, const T& i_To, float i_Fraction)
{
    return LerpUnclamped(i_From, i_To, Clamp01(i_Fraction));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float i_From, float i_To, float i_Value)
{
    return i_From == i_To ? 0 : Clamp01((i_Value - i_From) / (i_To - i_From));
}

/// Wraps into [0, length].
float Repeat(float i_Value, float i_Length);
/// Runs from 0 to length and back.
float PingPong(float i_Value, float i_Length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float i_From, float i_To);
bool Approximately(float i_A, float i_B);

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& i_Vector)
{
    const float length = glm::length(i_Vector);
    return length > 1e-5f ? i_Vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& i_Vector, float i_MaxLength)
{
    return glm::length(i_Vector) > i_MaxLength ? Normalized(i_Vector) * i_MaxLength : i_Vector;
}

/// Turns about z, then x, then y.
Quat Euler(const Vec3& i_Degrees);
inline Quat Euler(float i_X, float i_Y, float i_Z)
{
    return Euler({i_X, i_Y, i_Z});
}
/// The inverse of Euler; each angle in [0, 360).
Vec3 ToEuler(const Quat& i_Rotation);
Quat AngleAxis(float i_Degrees, const Vec3& i_Axis);
/// Points z along the direction; identity for a zero direction.
Quat LookRotation(const Vec3& i_Forward, const Vec3& i_Up = c_UP);
/// The normalised linear blend along the shorter way; the fraction is clamped.
Quat Nlerp(const Quat& i_From, const Quat& i_To, float i_Fraction);
Mat4 ComposeMatrix(const Vec3& i_Position, const Quat& i_Rotation, const Vec3& i_Scale);

/// An axis-aligned rectangle from its lower left corner.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 i_Point) const
    {
        return i_Point.x >= Min.x && i_Point.y >= Min.y && i_Point.x < Max().x && i_Point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
