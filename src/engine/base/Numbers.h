#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Whole-number arithmetic that stops at the ends of the 32-bit range instead of wrapping.
namespace engine {

constexpr int Saturate(int64_t i_Value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(i_Value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int i_A, int i_B)
{
    return Saturate(int64_t{i_A} + i_B);
}

constexpr int SaturatingSubtract(int i_A, int i_B)
{
    return Saturate(int64_t{i_A} - i_B);
}

constexpr int SaturatingMultiply(int i_A, int i_B)
{
    return Saturate(int64_t{i_A} * i_B);
}

/// Drops the fraction. Not-a-number gives 0.
inline int TruncateToInt(double i_Value)
{
    return std::isnan(i_Value) ? 0 : Saturate(static_cast<int64_t>(std::clamp(i_Value, -1e18, 1e18)));
}

/// Rounds half to even.
inline int RoundToInt(double i_Value)
{
    return TruncateToInt(std::nearbyint(i_Value));
}

inline int FloorToInt(double i_Value)
{
    return TruncateToInt(std::floor(i_Value));
}

inline int CeilToInt(double i_Value)
{
    return TruncateToInt(std::ceil(i_Value));
}

}  // namespace engine
