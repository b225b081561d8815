#pragma once

#include "engine/base/PerRun.h"
#include "framework/core/Sdk.h"

#include <memory>

namespace MirvaneSDKSlim {

/// A settings asset that exists once in a run. T has a `void Load()` that reads its file over its defaults.
template <class T>
class SingletonSettile {
public:
    /// Loads the asset on first use; a missing or bad one throws DataError. The application asks before all else.
    static T* Instance()
    {
        if (!*s_Instance) [[unlikely]] {
            auto asset = std::make_shared<T>();
            asset->Load();
            s_Instance = std::move(asset);
        }
        return s_Instance->get();
    }

private:
    static inline engine::PerRun<std::shared_ptr<T>> s_Instance;
};

}  // namespace MirvaneSDKSlim
