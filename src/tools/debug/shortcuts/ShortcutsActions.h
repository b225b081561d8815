#pragma once

#include "framework/core/Sdk.h"

#include <string_view>
#include <vector>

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
    static constexpr std::string_view ToggleGameLoopButtons = "Toggle GameLoop Buttons";
    static constexpr std::string_view ToggleGDPRScreen = "Toggle GDPR Screen";
    static constexpr std::string_view ShowBanner = "Show Banner";
    static constexpr std::string_view HideBanner = "Hide Banner";
    static constexpr std::string_view EditorPauseToggle = "Editor Pause Toggle";
    static constexpr std::string_view OpenGameSettings = "Open Game Settings";
    static constexpr std::string_view OpenGameConfig = "Open Game Config";
    static constexpr std::string_view SetExtendedHierarchy = "Set Extended Hierarchy";

    /// One of the constants, which is also an entry of a drop-down list.
    struct Field {
        std::string_view Name;
        std::string_view Value;
    };

    /// The game's own come first.
    static std::vector<Field> Fields();
    static std::vector<Field> AllFields() { return Fields(); }
    /// Those that GameSettings binds no keys to. Never empty: "Dummy" stands in for none.
    static std::vector<Field> NotUsedFields();
};

/// The place for the game's own names. List each in ShortcutsActions.cpp too.
struct ShortcutsActions : ShortcutsActionsBase {};

}  // namespace MirvaneSDKSlim
