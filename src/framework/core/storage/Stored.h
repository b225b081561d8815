#pragma once

#include "engine/base/Numbers.h"
#include "framework/core/storage/LorvexBool.h"

namespace MirvaneSDKSlim {

/// A bool, int, float or string in the preference store: `Launches()` reads it and `Launches.Set(2)` writes it.
/// It keeps no copy, so any number of them may name one key.
template <class T>
struct Stored {
    std::string Key;
    T Default{};  ///< What it reads while the key is absent.

    T operator()() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return LorvexBool::GetBool(Key, Default);
        else if constexpr (std::is_same_v<T, int>)
            return engine::Prefs::GetInt(Key, Default);
        else if constexpr (std::is_same_v<T, float>)
            return engine::Prefs::GetFloat(Key, Default);
        else
            return engine::Prefs::GetString(Key, Default);
    }

    void Set(const T& i_Value) const
    {
        if constexpr (std::is_same_v<T, bool>)
            LorvexBool::SetBool(Key, i_Value);
        else
            engine::Prefs::Set(Key, i_Value);
    }

    void Increment() const { Set(engine::SaturatingAdd((*this)(), 1)); }
};

}  // namespace MirvaneSDKSlim
