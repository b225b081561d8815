#include "framework/core/startup/Loader.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

constexpr float c_PROGRESS_PER_FRAME = 0.01f;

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
    co_await Seconds(DelayToSwitchScene);
    Slider->SetValue(1);
    co_await NextFrame();
    Scenes::AllowActivation();
}

Routine Loader::showProgress()
{
    while (Slider->Value() < Scenes::c_HELD_PROGRESS) {
        Slider->SetValue(Slider->Value() + c_PROGRESS_PER_FRAME);
        co_await NextFrame();
    }
}
