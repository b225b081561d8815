#pragma once

#include "engine/base/Color.h"

namespace content {

/// The colours that buttons, cards, ribbons and bars come in. Green buys, blue plays a video, grey is off.
enum class eHue { Green, Blue, Grey, Pink, Yellow, Orange, Violet, Red };

/// The sprite of a family in one hue: ("button", Green) is "ui/button_green".
std::string HueSprite(std::string_view i_Family, eHue i_Hue);
/// A deep shade of the hue, which outlines the letters that stand on it.
engine::Color HueInk(eHue i_Hue);

namespace theme {

inline constexpr engine::Color c_INK = engine::Color::Hex(0x1F1147);  ///< Outlines and shadows.
inline constexpr engine::Color c_NIGHT = engine::Color::Hex(0x140B3C);
inline constexpr engine::Color c_VIOLET = engine::Color::Hex(0x7F55F0);
inline constexpr engine::Color c_LILAC = engine::Color::Hex(0xDCD0FF);
inline constexpr engine::Color c_CREAM = engine::Color::Hex(0xFFF3D6);
inline constexpr engine::Color c_PINK = engine::Color::Hex(0xFF4F9A);
inline constexpr engine::Color c_CYAN = engine::Color::Hex(0x2EE6F0);
inline constexpr engine::Color c_YELLOW = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color c_GREEN = engine::Color::Hex(0x4CD964);
inline constexpr engine::Color c_ORANGE = engine::Color::Hex(0xFF8A3D);

/// Every canvas is at least this large, in its own units; tall screens add height and wide ones width.
inline constexpr engine::Vec2 c_CANVAS{1080, 1920};
/// The counters fill this much of the top, all but a corner on the right for one round button.
inline constexpr float c_TOP_STRIP = 170;

}  // namespace theme

/// Sorting orders of the canvases. The counters lie over the pop-ups, whose rewards fly to them.
namespace order {

inline constexpr int c_HUD = 0;
inline constexpr int c_PROMOTION = 5;
inline constexpr int c_SCREENS = 10;
inline constexpr int c_POPUPS = 20;
inline constexpr int c_CONFETTI = 25;
inline constexpr int c_PROMPT = 30;  ///< It comes up over the celebration of a completed stage.
inline constexpr int c_COUNTERS = 40;
inline constexpr int c_TRANSITION = 50;
inline constexpr int c_AD_PREVIEW = 60;
inline constexpr int c_BANNER = 70;
inline constexpr int c_PAYMENT = 75;
inline constexpr int c_CONSENT = 80;
inline constexpr int c_SPLASH = 90;
inline constexpr int c_AD = 95;

}  // namespace order

/// How a label looks. Labels shrink to fit their box.
struct TextStyle {
    float Size = 52;
    engine::Color Tint = engine::c_WHITE;
    engine::Color Ink = theme::c_INK;  ///< Of the outline and the shadow; clear for neither.
    bool Wraps = false;
    float Side = 0.5f;  ///< 0 aligns left and 1 right.

    constexpr TextStyle Sized(float i_Size) const { return {i_Size, Tint, Ink, Wraps, Side}; }
    constexpr TextStyle Tinted(engine::Color i_Tint) const { return {Size, i_Tint, Ink, Wraps, Side}; }
    constexpr TextStyle Inked(engine::Color i_Ink) const { return {Size, Tint, i_Ink, Wraps, Side}; }
    constexpr TextStyle Left() const { return {Size, Tint, Ink, Wraps, 0}; }
    constexpr TextStyle Right() const { return {Size, Tint, Ink, Wraps, 1}; }
};

inline constexpr TextStyle c_TITLE{.Size = 120};
inline constexpr TextStyle c_HEADING{.Size = 76};
inline constexpr TextStyle c_AMOUNT{.Size = 96, .Tint = theme::c_YELLOW};
inline constexpr TextStyle c_LABEL{.Size = 54};
inline constexpr TextStyle c_CAPTION{.Size = 38};
inline constexpr TextStyle c_BODY{.Size = 48, .Tint = theme::c_LILAC, .Ink = engine::c_CLEAR, .Wraps = true};

}  // namespace content
