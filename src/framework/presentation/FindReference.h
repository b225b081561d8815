#pragma once

#include "framework/core/utils/HierarchyExtensions.h"

// For validation hooks: a reference that the builder has set is left alone.
namespace MirvaneSDKSlim {

/// Takes the T of the first of these descendants that has one.
template <class T>
void FindReference(engine::Ref<T>& io_Reference, const engine::Component* i_Holder,
                   std::initializer_list<std::string_view> i_Names)
{
    for (const std::string_view name : i_Names)
        if (!io_Reference)
            io_Reference = FindDeepChild<T>(i_Holder->Owner(), name);
}

/// Takes the first T on or below the holder's object; a null holder has none.
template <class T>
void FindReference(engine::Ref<T>& io_Reference, const engine::Component* i_Holder)
{
    if (!io_Reference && i_Holder)
        io_Reference = i_Holder->GetInChildren<T>();
}

}  // namespace MirvaneSDKSlim
