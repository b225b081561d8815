#pragma once

#include "framework/core/config/ConfigSections.h"
#include "framework/core/config/GameConfigBase.h"
#include "game/hall/config/GamePlayVariablesEditor.h"
#include "game/hall/config/ShopParameters.h"
#include "game/hall/config/SoundParametersEditor.h"

// The sections to which this game adds nothing.
using DebugVariablesEditor = MirvaneSDKSlim::DebugVariablesEditorBase;
using InputVariablesEditor = MirvaneSDKSlim::InputVariablesEditorBase;
using HUDVariablesEditor = MirvaneSDKSlim::HUDVariablesEditorBase;
using PlayerVariablesEditor = MirvaneSDKSlim::PlayerVariablesEditorBase;
using CameraVariablesEditor = MirvaneSDKSlim::CameraVariablesEditorBase;
using HapticsVariablesEditor = MirvaneSDKSlim::HapticsVariablesEditorBase;

struct LevelsVariablesEditor : MirvaneSDKSlim::LevelsVariablesEditorBase {
    std::vector<std::string> Levels;  ///< The name of each machine's stage, by the machine's id.

    void Check(const engine::Json& i_Json) const;
    /// The level manager's stage names, for the pick lists of the authoring tool.
    std::vector<std::string> levelNames() const;
};

/// The circle that closes and opens between the hall and a machine. Durations are seconds.
struct EnterMachineData {
    float ShowCircleSize = 0;  ///< Canvas units.
    float EnterDuration = 0;
    float EnterFadeDuration = 0;
    float EnterBlackScreenDuration = 0;
    engine::eEase EnterEase{};
    engine::eEase EnterFadeEase{};
    float ExitDuration = 0;
    float ExitFadeDuration = 0;
    engine::eEase ExitEase{};
    engine::eEase ExitFadeEase{};
    float ExitFadeDuration2 = 0;
    engine::eEase ExitFadeEase2{};
    float ReturnCameraBackDelay = 0;
};

struct MenuVariablesEditor : MirvaneSDKSlim::MenuVariablesEditorBase {
    float ScreenFadeInDuration = 0.25f;
    float ScreenFadeOutDuration = 0.15f;
    EnterMachineData EnterMachine;
};

/// The game's tuning. A field is read from JSON once GameConfig.cpp describes it.
struct GameConfig : MirvaneSDKSlim::GameConfigBase {
    static constexpr std::string_view k_Asset = "config/GameConfig.json";

    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    GamePlayVariablesEditor GamePlay;
    LevelsVariablesEditor Levels;
    HUDVariablesEditor HUD;
    MenuVariablesEditor Menus;
    PlayerVariablesEditor Player;
    CameraVariablesEditor Camera;
    SoundParametersEditor Sounds;
    HapticsVariablesEditor Haptics;
    ShopParameters Shop;

    /// Reads the asset over the defaults, and AnimationData with it. Throws DataError.
    void Load();
    void Read(const engine::Json& i_Json);
};
