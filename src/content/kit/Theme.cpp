/*
 * Turns a hue into a sprite path or an ink colour, both from one table indexed by the enum's
 * value.
 */
#include "content/kit/Theme.h"

#include <array>

namespace content {
namespace {

struct Hue {
    std::string_view Name;
    uint32_t Ink;
};

// Rows must keep the order of eHue, or names and inks go to the wrong hues. Blue is 1, so ("card",
// Blue) gives "ui/card_blue".
constexpr std::array<Hue, 8> c_HUES{{{"green", 0x12602F},
                                     {"blue", 0x123C8C},
                                     {"grey", 0x3F3C5C},
                                     {"pink", 0x7D134E},
                                     {"yellow", 0x8A4708},
                                     {"orange", 0x85300C},
                                     {"violet", 0x2F1A80},
                                     {"red", 0x73122C}}};

}  // namespace

std::string HueSprite(std::string_view i_Family, eHue i_Hue)
{
    return std::string("ui/").append(i_Family).append("_").append(c_HUES[static_cast<size_t>(i_Hue)].Name);
}

engine::Color HueInk(eHue i_Hue)
{
    return engine::Color::Hex(c_HUES[static_cast<size_t>(i_Hue)].Ink);
}

}  // namespace content
