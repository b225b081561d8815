/*
 * Turns colour texts such as "wall*1.2/0.5" into colours. Two functions call each other: one
 * applies the modifiers, the other finds the base as a literal, then a forced colour, then a
 * definition, whose own text is resolved one level deeper.
 */
#include "engine/render/model/Palette.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"

namespace engine {
namespace {

constexpr int c_LONGEST_CHAIN = 16;
constexpr std::string_view k_Operators = "*/";

Color brightened(Color i_Color, float i_Factor)
{
    // Up to 1 the colour is scaled, above that it is blended towards white: 1.25 goes a quarter of
    // the way. Opacity stays as it was.
    return (i_Factor <= 1 ? i_Color * i_Factor : Lerp(i_Color, c_WHITE, i_Factor - 1)).WithAlpha(i_Color.a);
}

}  // namespace

void Palette::Define(const Json& i_Entries)
{
    for (const Json& entry : i_Entries.Members())
        m_Defined[entry.Key()] = &entry;
}

void Palette::Force(const Json& i_Entries)
{
    // All entries resolve against this copy, so their order does not matter and two names can swap
    // colours.
    const Palette before = *this;
    for (const Json& entry : i_Entries.Members())
        Force(entry.Key(), before.Resolve(entry));
}

Color Palette::resolve(const Json& i_Text, int i_Depth) const
{
    const std::string_view text = i_Text.AsText();
    std::size_t sign = text.find_first_of(k_Operators);
    Color color = base(i_Text, text.substr(0, sign), i_Depth);
    while (sign != std::string_view::npos) {
        // After the last operator this is npos, and substr cuts the oversized length at the end of
        // the text.
        const std::size_t next = text.find_first_of(k_Operators, sign + 1);
        const auto number = ParseReal(text.substr(sign + 1, next - sign - 1), Culture::Invariant());
        if (!number || *number < 0)
            i_Text.Fail("must have a number of 0 or more after each * and /");
        const auto amount = static_cast<float>(*number);
        color = text[sign] == '*' ? brightened(color, amount) : color.WithAlpha(Clamp01(amount));
        sign = next;
    }
    return color;
}

Color Palette::base(const Json& i_Text, std::string_view i_Name, int i_Depth) const
{
    if (const auto color = Color::Parse(i_Name))
        return *color;
    if (const auto forced = m_Forced.find(i_Name); forced != m_Forced.end())
        return forced->second;
    const auto defined = m_Defined.find(i_Name);
    if (defined == m_Defined.end())
        i_Text.Fail("\"" + std::string(i_Name) + "\" is neither #RRGGBB nor a name in the palette");
    // Cycles are found by depth alone: a chain may pass through 17 definitions, and needing one
    // more fails.
    if (i_Depth > c_LONGEST_CHAIN)
        i_Text.Fail("refers to itself");
    return resolve(*defined->second, i_Depth + 1);
}

}  // namespace engine
