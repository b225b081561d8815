/*
 * Sets the running order of the framework's components as compile-time numbers: those below 0 come
 * ahead of components that keep the default, and the two camera ones follow them.
 */
#pragma once

#include "framework/core/Sdk.h"

namespace MirvaneSDKSlim {

/// What the managers answer from Component::ExecutionOrder. Lower runs first; everything else runs at 0.
struct eExecutionOrderBase {
    static constexpr int CultureInfoManager = -1000;
    static constexpr int ForceProjectSettings = -850;
    static constexpr int QAReportManager = -400;
    static constexpr int StorageManager = -300;
    static constexpr int AnalyticsManager = -200;
    static constexpr int PoolManager = -85;
    static constexpr int AdsManager = -80;
    static constexpr int InputManager = -75;
    static constexpr int GameManager = -70;
    static constexpr int LevelManager = -65;
    static constexpr int MenuManager = -60;
    static constexpr int MenuScreenRef = -55;
    static constexpr int SoundManager = -50;
    static constexpr int Animator = -10;
    static constexpr int CameraBehaviour = 100;
    static constexpr int CameraManager = 101;
};

// Inherits the base's values as they are; a constant of the same name declared here would hide the
// base's.
struct eExecutionOrder : eExecutionOrderBase {};

}  // namespace MirvaneSDKSlim
