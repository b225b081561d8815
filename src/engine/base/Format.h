#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// How a language writes numbers.
struct Culture {
    std::string_view Name;
    char DecimalSeparator = '.';
    std::string_view GroupSeparator = ",";

    static Culture Invariant() { return {}; }
    /// By a name such as "en-US"; none for a language that is not known.
    static std::optional<Culture> Find(std::string_view i_Name);
    static const Culture& Current();
    static void SetCurrent(const Culture& i_Culture);
};

/// Any value that a text can show. It only views a text given to it.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer i_Value) : Value(static_cast<int64_t>(i_Value))
    {}
    FormatArgument(bool i_Value) : Value(std::string_view(i_Value ? "True" : "False")) {}
    FormatArgument(float i_Value) : Value(i_Value) {}
    FormatArgument(double i_Value) : Value(i_Value) {}
    FormatArgument(const char* i_Text) : Value(std::string_view(i_Text)) {}
    FormatArgument(std::string_view i_Text) : Value(i_Text) {}
    FormatArgument(const std::string& i_Text) : Value(std::string_view(i_Text)) {}

    std::variant<int64_t, float, double, std::string_view> Value;
};

/// Writes a number by a pattern: "" (general: a float shows at most 7 significant digits, a double 15), "D2", "F1",
/// "N0", or digits with literal text around them, such as "00", "0.0" and "0.##k". Halves round away from zero.
std::string ToText(FormatArgument i_Value, std::string_view i_Pattern = {},
                   const Culture& i_Culture = Culture::Current());

/// Throws UsageError for a malformed format or an index without an argument.
std::string FormatList(std::string_view i_Format, std::initializer_list<FormatArgument> i_Arguments);

/// Fills "{0}" and "{1:D2}" in the current culture; "{{" and "}}" are braces.
template <class... Args>
std::string Format(std::string_view i_Format, const Args&... i_Args)
{
    return FormatList(i_Format, {FormatArgument(i_Args)...});
}

/// The whole text as a decimal number, or none.
std::optional<int64_t> ParseInteger(std::string_view i_Text);
std::optional<double> ParseReal(std::string_view i_Text, const Culture& i_Culture = Culture::Current());

}  // namespace engine
