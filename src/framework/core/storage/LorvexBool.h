#pragma once

#include "engine/storage/Prefs.h"
#include "framework/core/Sdk.h"

/// Booleans in the preference store: true is the number 1, and any other number is false.
namespace MirvaneSDKSlim::LorvexBool {

inline bool GetBool(std::string_view i_Key, bool i_Default = false)
{
    return engine::Prefs::GetInt(i_Key, i_Default ? 1 : 0) == 1;
}

inline void SetBool(std::string_view i_Key, bool i_State)
{
    engine::Prefs::SetInt(i_Key, i_State ? 1 : 0);
}

}  // namespace MirvaneSDKSlim::LorvexBool
