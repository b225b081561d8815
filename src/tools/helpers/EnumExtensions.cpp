#include "tools/helpers/EnumExtensions.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>

namespace EnumExtensions::detail {

std::optional<int64_t> parse(std::string_view i_Text, std::span<const Enumerator> i_Enumerators, bool i_IgnoreCase)
{
    const auto fold = [=](unsigned char i_Letter) { return i_IgnoreCase ? std::tolower(i_Letter) : i_Letter; };
    for (const auto& [name, value] : i_Enumerators)
        if (std::ranges::equal(name, i_Text, {}, fold, fold))
            return value;
    return engine::ParseInteger(i_Text);
}

}  // namespace EnumExtensions::detail
