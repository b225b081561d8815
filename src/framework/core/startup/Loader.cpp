#include "framework/core/startup/Loader.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WarmUp.h"

using namespace engine;

namespace {

constexpr float c_PROGRESS_PER_FRAME = 0.01f;
constexpr std::chrono::milliseconds c_WARM_UP_SLICE{5};

}

void Loader::CreateHook()
{
    StartRoutine(load());
    m_Progress = StartRoutine(showProgress());
}

Routine Loader::load()
{
    co_await NextFrame();
    Scenes::LoadHeld(Scenes::IndexOf(SceneName));
    while (Scenes::LoadProgress() < Scenes::c_HELD_PROGRESS)
        co_await NextFrame();

    StopRoutine(m_Progress);
    StartRoutine(warmUp());
    co_await Seconds(DelayToSwitchScene);
    Slider->SetValue(1);
    co_await NextFrame();
    Scenes::AllowActivation();
}

// A slice of each frame, so that the bar keeps moving. What is left when the scene starts is done as it is drawn.
Routine Loader::warmUp()
{
    WarmUp work(*Scenes::HeldRoot());
    while (!work.Run(std::chrono::steady_clock::now() + c_WARM_UP_SLICE))
        co_await NextFrame();
}

Routine Loader::showProgress()
{
    while (Slider->Value() < Scenes::c_HELD_PROGRESS) {
        Slider->SetValue(Slider->Value() + c_PROGRESS_PER_FRAME);
        co_await NextFrame();
    }
}
