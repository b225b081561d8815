#pragma once

#include "framework/core/Sdk.h"

#include <string_view>

namespace MirvaneSDKSlim {

/// The names of the debug commands.
struct ShortcutsActionsBase {
    static constexpr std::string_view LevelComplete = "Level Complete";
    static constexpr std::string_view LevelFailedWithRevive = "Level Failed With Revive";
    static constexpr std::string_view LevelFailed = "Level Failed";
    static constexpr std::string_view PrevLevel = "Previous Level";
    static constexpr std::string_view NextLevel = "Next Level";
    static constexpr std::string_view ResetLevel = "Reset Level";
    static constexpr std::string_view ResetGame = "Reset Game";
};

struct ShortcutsActions : ShortcutsActionsBase {};

}  // namespace MirvaneSDKSlim
