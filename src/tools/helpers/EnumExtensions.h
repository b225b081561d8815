#pragma once

#include "engine/base/Describe.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace EnumExtensions {
namespace detail {

using Enumerator = std::pair<std::string_view, int64_t>;
std::optional<int64_t> parse(std::string_view i_Text, std::span<const Enumerator> i_Enumerators, bool i_IgnoreCase);

}  // namespace detail

/// Reads a name or a number. Any other text, and any T that is no enumeration, gives T's zero.
template <class T>
T ToEnum([[maybe_unused]] std::string_view i_Text, [[maybe_unused]] bool i_IgnoreCase = false)
{
    if constexpr (std::is_enum_v<T>) {
        std::vector<detail::Enumerator> enumerators;
        engine::ForEachEnumerator<T>([&](std::string_view i_Name, T i_Value) {
            enumerators.emplace_back(i_Name, static_cast<int64_t>(i_Value));
        });
        const auto value = detail::parse(i_Text, enumerators, i_IgnoreCase);
        if (value && std::in_range<std::underlying_type_t<T>>(*value))
            return static_cast<T>(*value);
    }
    return T{};
}

}  // namespace EnumExtensions
