#pragma once

#include "engine/base/Format.h"

namespace StringExtensions {

inline bool IsNullOrEmpty(const char* i_Text)
{
    return !i_Text || !*i_Text;
}

inline bool IsNullOrEmpty(std::optional<std::string_view> i_Text)
{
    return !i_Text || i_Text->empty();
}

/// Fills "{0}", "{1}" and so on.
template <class... Args>
std::string Formatted(std::string_view i_Format, const Args&... i_Args)
{
    return engine::Format(i_Format, i_Args...);
}

}  // namespace StringExtensions
