/*
 * Converts colours to and from hex text, with the alpha digits optional on reading and present on
 * writing.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <fmt/core.h>

namespace engine {

std::optional<Color> Color::Parse(std::string_view i_Text)
{
    const bool hasAlpha = i_Text.size() == 9;
    if (!i_Text.starts_with('#') || (i_Text.size() != 7 && !hasAlpha))
        return std::nullopt;
    uint32_t value = 0;
    const char* end = i_Text.data() + i_Text.size();
    // Stopping before the end means that a character was no hex digit; eight digits just fill the
    // 32 bits.
    if (std::from_chars(i_Text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Hex(value >> 8, (value & 0xFF) / 255.f) : Hex(value);
}

std::string Color::ToHex() const
{
    // Rounding brings back the byte that Hex divided by 255, where cutting off could land one
    // lower.
    const auto byte = [](float i_Channel) { return std::lround(Clamp01(i_Channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
