#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

/// Fills the loading scene's bar while the game scene loads, and lets that scene start after a pause.
class Loader final : public engine::Component {
public:
    std::string SceneName;
    engine::Ref<engine::Slider> Slider;
    float DelayToSwitchScene = 2;  ///< Seconds of game time, from when the scene is ready.

private:
    void CreateHook() override;

    engine::Routine load();
    engine::Routine warmUp();
    engine::Routine showProgress();

    engine::RoutineHandle m_Progress;
};
