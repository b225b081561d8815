/*
 * Formats numbers and fills text templates by culture, and parses numbers back. FormatList finds
 * the placeholders and ToText picks a path by the argument's type. With a pattern, a number
 * becomes a Decimal, a string of decimal digits, which write rounds and lays out as the Pattern
 * asks; without one it takes its shortest plain form. Rounding works on those digits, so binary
 * noise in a float does not sway it.
 */
#include "engine/base/Format.h"

#include "engine/base/Errors.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace engine {
namespace {

// Significant digits taken from each type, few enough to hide binary noise: 0.1f is stored as
// about 0.100000001 and reads as 0.1.
constexpr int c_FLOAT_DIGITS = 7;
constexpr int c_DOUBLE_DIGITS = 15;
constexpr std::string_view k_NoBreakSpace = "\u00A0";

constexpr Culture k_Cultures[] = {
    {"", '.', ","},
    {"en-US", '.', ","},
    {"en-GB", '.', ","},
    {"ja-JP", '.', ","},
    {"ko-KR", '.', ","},
    {"zh-CN", '.', ","},
    {"he-IL", '.', ","},
    {"de-DE", ',', "."},
    {"es-ES", ',', "."},
    {"it-IT", ',', "."},
    {"pt-BR", ',', "."},
    {"tr-TR", ',', "."},
    {"fr-FR", ',', k_NoBreakSpace},
    {"ru-RU", ',', k_NoBreakSpace},
};

PerRun<Culture> s_Current;

struct Pattern {
    std::string_view Prefix;
    std::string_view Suffix;
    int WholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool IsGrouped = false;
};

// Takes a letter with an optional precision, such as "D3" or "N", or else a picture of the number.
// "$#,##0.0#" gives the prefix "$", one whole digit at least, one to two decimals, and grouping.
// The text must not be empty; callers handle that case.
Pattern parsePattern(std::string_view i_Text)
{
    // -1 stands for a lone letter, which then means two decimals for F and N and one digit for D.
    const auto precision = i_Text.size() == 1 ? std::optional<int64_t>(-1) : ParseInteger(i_Text.substr(1));
    if (precision && (i_Text[0] == 'D' || i_Text[0] == 'd'))
        return {.WholeDigits = std::max(1, static_cast<int>(*precision))};
    if (precision && std::string_view("FfNn").find(i_Text[0]) != std::string_view::npos) {
        const int decimals = *precision < 0 ? 2 : static_cast<int>(*precision);
        return {.MinDecimals = decimals, .MaxDecimals = decimals, .IsGrouped = i_Text[0] == 'N' || i_Text[0] == 'n'};
    }

    const size_t first = i_Text.find_first_of("0#");
    Require(first != std::string_view::npos, "a number pattern needs a 0 or a #");
    const size_t end = i_Text.find_last_of("0#") + 1;
    const std::string_view digits = i_Text.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point the whole part is all there is, and the minimum keeps the start from passing
    // the end.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {i_Text.substr(0, first),
            i_Text.substr(end),
            static_cast<int>(std::ranges::count(whole, '0')),
            static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size()),
            whole.find(',') != std::string_view::npos};
}

// A number as its decimal digits, so that what is rounded is what a person would read: 0.285f is 0.285.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    // How many of the digits stand before the point: "0285" with 1 is 0.285. It may exceed the
    // number of digits until RoundTo adds the zeros.
    int WholeCount = 0;

    // Rounds halves away from zero. 0.285 to two decimals keeps "028", sees the 5 behind it and
    // carries to "029".
    void RoundTo(int i_Decimals)
    {
        const size_t kept = WholeCount + i_Decimals;
        bool carries = kept < Digits.size() && Digits[kept] >= '5';
        Digits.resize(kept, '0');
        for (auto digit = Digits.rbegin(); carries && digit != Digits.rend(); ++digit) {
            carries = *digit == '9';
            *digit = carries ? '0' : *digit + 1;
        }
        // The carry ran through every digit: 9.96 to one decimal turns "99" into "00", then "100"
        // with two whole digits, 10.0.
        if (carries) {
            Digits.insert(0, "1");
            ++WholeCount;
        }
    }
};

Decimal toDecimal(int64_t i_Value)
{
    // The sign is dropped from the text, since negating the smallest int64_t would overflow.
    const std::string digits = std::to_string(i_Value).substr(i_Value < 0);
    return {i_Value < 0, digits, static_cast<int>(digits.size())};
}

Decimal toDecimal(double i_Value, int i_Significant)
{
    // Scientific form with its point removed: 1234.5 at seven digits is "1234500e+03", so four
    // digits are whole. A negative exponent puts zeros in front instead: 0.05 becomes "005000000"
    // with one whole digit.
    std::string text = fmt::format("{:.{}e}", std::abs(i_Value), i_Significant - 1).erase(1, 1);
    const int exponent = std::stoi(text.substr(i_Significant + 1));
    text.resize(i_Significant);
    return {i_Value < 0, std::string(std::max(0, -exponent), '0') + text, std::max(0, exponent) + 1};
}

std::string write(Decimal i_Number, const Pattern& i_Pattern, const Culture& i_Culture)
{
    // Must come first: it pads the digits to the full length, without which a large number such as
    // 1e10 would have fewer digits than the whole part cut out below.
    i_Number.RoundTo(i_Pattern.MaxDecimals);
    std::string whole = i_Number.Digits.substr(0, i_Number.WholeCount);
    // Drops all leading zeros, even a lone one, and the next line restores as many as the pattern
    // wants. So "#.##" shows 0.5 as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, i_Pattern.WholeDigits - static_cast<int>(whole.size())), '0');
    // Works from the right so that the places still to come do not shift, even when the separator
    // takes several bytes: 1234567 is split at 4, then at 1.
    for (int at = static_cast<int>(whole.size()) - 3; i_Pattern.IsGrouped && at > 0; at -= 3)
        whole.insert(at, i_Culture.GroupSeparator);

    std::string decimals = i_Number.Digits.substr(i_Number.WholeCount);
    // Cuts trailing zeros but keeps the required decimals: under "0.0##", 2.500 becomes 2.5 and
    // 2.000 becomes 2.0.
    decimals.resize(std::max<size_t>(decimals.find_last_not_of('0') + 1, i_Pattern.MinDecimals));
    if (!decimals.empty())
        decimals.insert(0, 1, i_Culture.DecimalSeparator);

    // Judged after rounding, so -0.001 at two decimals is written 0.00 without a sign. The sign
    // goes before the prefix, as in -$5.
    const bool showsSign = i_Number.IsNegative && i_Number.Digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}", showsSign ? "-" : "", i_Pattern.Prefix, whole, decimals, i_Pattern.Suffix);
}

std::string writeReal(double i_Value, int i_Significant, std::string_view i_Pattern, const Culture& i_Culture)
{
    // These have no digits or exponent for toDecimal to take apart, so they are written here,
    // whatever the pattern.
    if (!std::isfinite(i_Value))
        return std::isnan(i_Value) ? "NaN" : i_Value > 0 ? "Infinity" : "-Infinity";
    if (!i_Pattern.empty())
        return write(toDecimal(i_Value, i_Significant), parsePattern(i_Pattern), i_Culture);
    // Replaces negative zero by plain zero, which would otherwise print as "-0".
    std::string text = fmt::format("{:.{}G}", i_Value == 0 ? 0 : i_Value, i_Significant);
    std::ranges::replace(text, '.', i_Culture.DecimalSeparator);
    return text;
}

std::string fillPlaceholder(std::string_view i_Placeholder, std::initializer_list<FormatArgument> i_Arguments)
{
    // In "0:N2" the part before the colon is the argument's index and the rest its pattern.
    const size_t colon = i_Placeholder.find(':');
    const auto index = ParseInteger(i_Placeholder.substr(0, colon));
    Require(index && *index >= 0 && *index < std::ssize(i_Arguments), "a placeholder names no argument");
    return ToText(i_Arguments.begin()[*index], colon == std::string_view::npos ? "" : i_Placeholder.substr(colon + 1));
}

template <class Number>
std::optional<Number> parse(std::string_view i_Text)
{
    Number value{};
    const char* end = i_Text.data() + i_Text.size();
    const auto [stop, error] = std::from_chars(i_Text.data(), end, value);
    // The number must take up the whole text: "12a", a leading space or plus sign, empty text and
    // values out of range all give none.
    return stop == end && error == std::errc() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Culture> Culture::Find(std::string_view i_Name)
{
    const auto* found = std::ranges::find(k_Cultures, i_Name, &Culture::Name);
    return found == std::end(k_Cultures) ? std::nullopt : std::optional(*found);
}

const Culture& Culture::Current()
{
    return *s_Current;
}

void Culture::SetCurrent(const Culture& i_Culture)
{
    s_Current = i_Culture;
}

std::string ToText(FormatArgument i_Value, std::string_view i_Pattern, const Culture& i_Culture)
{
    if (const auto* whole = std::get_if<int64_t>(&i_Value.Value))
        return i_Pattern.empty() ? std::to_string(*whole)
                                 : write(toDecimal(*whole), parsePattern(i_Pattern), i_Culture);
    if (const auto* single = std::get_if<float>(&i_Value.Value))
        return writeReal(*single, c_FLOAT_DIGITS, i_Pattern, i_Culture);
    if (const auto* real = std::get_if<double>(&i_Value.Value))
        return writeReal(*real, c_DOUBLE_DIGITS, i_Pattern, i_Culture);
    // Text is returned as it is; a pattern has no effect on it.
    return std::string(std::get<std::string_view>(i_Value.Value));
}

std::string FormatList(std::string_view i_Format, std::initializer_list<FormatArgument> i_Arguments)
{
    std::string text;
    for (size_t at = 0; at < i_Format.size(); ++at) {
        const char letter = i_Format[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (i_Format.substr(at + 1).starts_with(letter)) {
            // A doubled brace stands for a single one, and the step skips its twin.
            text += i_Format[++at];
        } else {
            const size_t end = i_Format.find('}', at);
            // A closing brace on its own fails here as well as an opening one that is never
            // closed.
            Require(letter == '{' && end != std::string_view::npos, "a format has an unmatched brace");
            text += fillPlaceholder(i_Format.substr(at + 1, end - at - 1), i_Arguments);
            at = end;
        }
    }
    return text;
}

std::optional<int64_t> ParseInteger(std::string_view i_Text)
{
    return parse<int64_t>(i_Text);
}

std::optional<double> ParseReal(std::string_view i_Text, const Culture& i_Culture)
{
    std::string text(i_Text);
    // Only the decimal separator is translated. Group separators are not removed, so "1,234.5"
    // under en-US gives none.
    std::ranges::replace(text, i_Culture.DecimalSeparator, '.');
    return parse<double>(text);
}

}  // namespace engine
