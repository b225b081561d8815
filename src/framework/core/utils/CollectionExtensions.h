#pragma once

#include "engine/base/Random.h"
#include "framework/core/Sdk.h"

#include <algorithm>
#include <map>
#include <vector>

namespace MirvaneSDKSlim::inline ExtensionMethods {

/// True for a null pointer and a reference whose target is gone; never for a plain value.
template <class T>
bool IsNull(const T& i_Value)
{
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>)
        return !i_Value;
    else
        return false;
}

/// False for a null item, even where the list holds one.
template <class Items, class T>
bool Contains(const Items& i_Items, const T& i_Item)
{
    return !IsNull(i_Item) && std::find(std::begin(i_Items), std::end(i_Items), i_Item) != std::end(i_Items);
}

namespace detail {

template <class Exclude, class T>
bool isAdmitted(const T& i_Value)
{
    if constexpr (std::is_void_v<Exclude>)
        return !IsNull(i_Value);
    else
        return !IsNull(i_Value) && !dynamic_cast<const Exclude*>(&*i_Value);
}

template <class T>
auto findValue(std::map<int, T>& i_List, const T& i_Value)
{
    return std::ranges::find_if(i_List, [&](const auto& i_Entry) { return i_Entry.second == i_Value; });
}

}  // namespace detail

/// `AddIfNotNull<Gate>(list, value)` also skips a value that is a Gate.
template <class Exclude = void, class T>
void AddIfNotNull(std::vector<T>& io_List, const std::type_identity_t<T>& i_Value)
{
    if (detail::isAdmitted<Exclude>(i_Value))
        io_List.push_back(i_Value);
}

/// Under the first free key from the given one up to 9999. Nothing when the value is held already, or no key is free.
template <class Exclude = void, class T>
void AddIfNotNull(std::map<int, T>& io_List, const std::type_identity_t<T>& i_Value, int i_KeyOrder = 0)
{
    constexpr int c_LAST_KEY = 9999;
    if (!detail::isAdmitted<Exclude>(i_Value) || detail::findValue(io_List, i_Value) != io_List.end())
        return;
    while (!io_List.try_emplace(i_KeyOrder, i_Value).second && i_KeyOrder < c_LAST_KEY)
        ++i_KeyOrder;
}

template <class T>
void AddIfNotExists(std::vector<T>& io_List, const std::type_identity_t<T>& i_Value)
{
    if (!Contains(io_List, i_Value))
        AddIfNotNull(io_List, i_Value);
}

/// Takes out the first that is equal.
template <class T>
void RemoveIfNotNull(std::vector<T>& io_List, const std::type_identity_t<T>& i_Value)
{
    if (Contains(io_List, i_Value))
        io_List.erase(std::find(io_List.begin(), io_List.end(), i_Value));
}

template <class T>
void RemoveIfNotNull(std::map<int, T>& io_List, const std::type_identity_t<T>& i_Value)
{
    if (const auto held = detail::findValue(io_List, i_Value); held != io_List.end() && !IsNull(i_Value))
        io_List.erase(held);
}

template <class T>
void EnQueue(std::vector<T>& io_List, std::type_identity_t<T> i_Item)
{
    io_List.push_back(std::move(i_Item));
}

/// Takes out the first; the default value from an empty list.
template <class T>
T DeQueue(std::vector<T>& io_List)
{
    if (io_List.empty())
        return T{};
    T first = std::move(io_List.front());
    io_List.erase(io_List.begin());
    return first;
}

/// The default value outside the list.
template <class T>
T GetItem(const std::vector<T>& i_List, int i_Index)
{
    return i_Index >= 0 && i_Index < std::ssize(i_List) ? i_List[i_Index] : T{};
}

/// From the game's random stream; the default value from an empty list.
template <class T>
T GetRandomItem(const std::vector<T>& i_List)
{
    return i_List.empty() ? T{} : engine::Random::Game().Pick(i_List);
}

template <class T>
void Swap(std::vector<T>& io_List, int i_First, int i_Second)
{
    std::swap(io_List.at(i_First), io_List.at(i_Second));
}

template <class T>
void Shuffle(std::vector<T>& io_List)
{
    const int count = static_cast<int>(io_List.size());
    for (int i = 0; i < count; ++i)
        Swap(io_List, i, engine::Random::Game().Range(i, count));
}

template <class Items, class Function>
void ForEach2(const Items& i_Items, const Function& i_Action)
{
    std::for_each(std::begin(i_Items), std::end(i_Items), i_Action);
}

}  // namespace MirvaneSDKSlim::inline ExtensionMethods
