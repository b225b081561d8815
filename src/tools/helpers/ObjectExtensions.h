#pragma once

#include <concepts>
#include <type_traits>

/// Clone is in xml/Clone.h.
namespace ObjectExtensions {

/// For anything that can be null: a pointer, a Ref, an optional, a handle.
template <class Nullable>
bool HasValue(const Nullable& i_Object)
{
    return static_cast<bool>(i_Object);
}

/// Null when the object is not a T.
template <class T, class Object>
auto* As(Object* i_Object)
{
    return dynamic_cast<std::conditional_t<std::is_const_v<Object>, const T, T>*>(i_Object);
}

template <class T, class Object>
bool IsA(const Object* i_Object)
{
    return As<T>(i_Object) != nullptr;
}

template <class T, class Object>
bool IsNotA(const Object* i_Object)
{
    return !IsA<T>(i_Object);
}

}  // namespace ObjectExtensions

namespace GenericExtensions {

/// Whether a reference is null, or a plain value its type's default. A text, a list or a record is never either.
template <class T>
bool IsTNull(const T& i_Value)
{
    if constexpr (requires { static_cast<bool>(i_Value); })
        return !static_cast<bool>(i_Value);
    else if constexpr (std::is_trivially_destructible_v<T> && std::equality_comparable<T>)
        return i_Value == T{};
    else
        return false;
}

}  // namespace GenericExtensions
