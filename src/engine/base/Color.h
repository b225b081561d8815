/*
 * Holds a colour as four floats and does its arithmetic by way of Vec4, alpha included. Nothing
 * here limits a channel to 0 to 1, so sums may leave that range until ToHex clamps them.
 */
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and straight alpha, from 0 to 1, as they appear on the screen. Starts as white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes the bits as 0xRRGGBB and ignores the top byte: 0xFF8000 gives 1, about 0.502 and 0.
    static constexpr Color Hex(uint32_t i_Rgb, float i_Alpha = 1)
    {
        return {(i_Rgb >> 16 & 0xFF) / 255.f, (i_Rgb >> 8 & 0xFF) / 255.f, (i_Rgb & 0xFF) / 255.f, i_Alpha};
    }
    static constexpr Color From(const Vec4& i_Rgba) { return {i_Rgba.x, i_Rgba.y, i_Rgba.z, i_Rgba.w}; }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view i_Text);

    /// "#RRGGBBAA".
    std::string ToHex() const;
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float i_Alpha) const { return {r, g, b, i_Alpha}; }

    constexpr Color operator+(const Color& i_Other) const { return From(ToVec4() + i_Other.ToVec4()); }
    constexpr Color operator-(const Color& i_Other) const { return From(ToVec4() - i_Other.ToVec4()); }
    constexpr Color operator*(const Color& i_Other) const { return From(ToVec4() * i_Other.ToVec4()); }
    constexpr Color operator*(float i_Factor) const { return From(ToVec4() * i_Factor); }
    // Compares the floats exactly, so colours that differ by a rounding error are unequal.
    bool operator==(const Color&) const = default;
};

inline constexpr Color c_WHITE{1, 1, 1, 1};
inline constexpr Color c_BLACK{0, 0, 0, 1};
// Black under its zero alpha: a blend from white towards it also darkens. To fade without that,
// use WithAlpha(0) on the colour itself.
inline constexpr Color c_CLEAR{0, 0, 0, 0};

}  // namespace engine
