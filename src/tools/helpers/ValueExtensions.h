#pragma once

#include <iterator>

namespace BoolExtensions {

constexpr bool Toggle(bool i_Value)
{
    return !i_Value;
}

}  // namespace BoolExtensions

namespace ComparableExtensions {

template <class T>
constexpr bool IsBetweenInclusive(const T& i_Actual, const T& i_Lower, const T& i_Upper)
{
    return i_Actual >= i_Lower && i_Actual <= i_Upper;
}

}  // namespace ComparableExtensions

namespace ListExtensions {

/// Takes a list or an array, or a pointer or an optional that may hold one.
template <class List>
bool IsNullOrEmpty(const List& i_List)
{
    if constexpr (requires { std::empty(i_List); })
        return std::empty(i_List);
    else
        return !i_List || std::empty(*i_List);
}

}  // namespace ListExtensions
