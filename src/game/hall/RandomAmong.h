#pragma once

#include "engine/base/Random.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace hall {

/// One of the items that qualify, each as likely as any other; null when none does.
template <class T, class Predicate>
T* RandomAmong(const std::vector<engine::Ref<T>>& i_Items, Predicate i_Qualifies)
{
    const auto count = std::ranges::count_if(i_Items, i_Qualifies, &engine::Ref<T>::Get);
    int toSkip = engine::Random::Game().Range(0, static_cast<int>(count));
    for (T* item : i_Items)
        if (std::invoke(i_Qualifies, item) && toSkip-- == 0)
            return item;
    return nullptr;
}

}  // namespace hall
