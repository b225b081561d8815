/*
 * Carries one run from setup to shutdown and drives each frame through a fixed sequence. The
 * constructor clears per-run state, applies the options and opens the empty world. Frame then
 * advances the clocks, takes input, catches up on physics, ticks components and systems and draws,
 * and only after that swaps scenes and frees what was destroyed. Pause, focus and quit reach the
 * components through one shared helper.
 */
#include "engine/scene/Runtime.h"

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int c_SETTLING_FRAMES = 2;

// Plain rather than PerRun, as it is tested before ResetAll and cleared after it.
bool s_IsRunning = false;
PerRun<bool> s_IsDevelopment;
PerRun<bool> s_IsQuitRequested;

}  // namespace

Runtime::Runtime(const RunOptions& i_Options)
{
    Require(!std::exchange(s_IsRunning, true), "a run must end before the next one starts");
    RunState::ResetAll();
    DataFolder::SetPath(i_Options.DataFolder);
    Assets::SetFolder(i_Options.AssetsFolder);
    DateTime::SetClock(i_Options.WallClock);
    Screen::SetSize(i_Options.ScreenSize);
    Random::Game() = Random(i_Options.Seed);
    // The complement gives decoration a sequence of its own from the same seed, so that its draws
    // do not shift those of the game.
    Random::Decoration() = Random(~i_Options.Seed);
    Time::SetScale(1);
    s_IsDevelopment = i_Options.IsDevelopment;
    Scheduler::Get();
    Scenes::open();
}

Runtime::~Runtime()
{
    // A phone's app is sent to the background before it is closed, so a quit keeps what a pause keeps.
    SetPaused(true);
    tellComponents([](Component& i_Component) { i_Component.QuitHook(); });
    Scenes::close();
    // Closing the tree only buries its objects. This call frees them, and must come while the
    // services, the scheduler among them, still exist.
    Scheduler::Get().EndFrame();
    Services::EndAll();
    RunState::ResetAll();
    s_IsRunning = false;
}

void Runtime::Frame(float i_Seconds, const std::function<void()>& i_Draw)
{
    if (m_IsPaused)
        return;
    Scheduler& scheduler = Scheduler::Get();
    // Paused frames return above and do not use up the count. At an aimed rate of 60, a first
    // frame of 0.3 s counts as 1/60 s.
    if (m_SettlingFrames > 0) {
        --m_SettlingFrames;
        i_Seconds = std::min(i_Seconds, 1.f / static_cast<float>(Time::AimedFrameRate()));
    }
    advanceClocks(i_Seconds);
    Input::beginFrame();
    runPhysicsSteps();

    System::RunAll(ePhase::Pointers);
    scheduler.Tick(eTick::Frame);
    scheduler.RunCalls();
    scheduler.RunRoutines();
    for (const ePhase phase : {ePhase::Tweens, ePhase::Navigation, ePhase::Animation})
        System::RunAll(phase);

    scheduler.Tick(eTick::LateFrame);
    for (const ePhase phase : {ePhase::LateTweens, ePhase::Cameras, ePhase::Effects, ePhase::Sound})
        System::RunAll(phase);
    if (i_Draw)
        i_Draw();

    if (Scenes::advanceLoading())
        m_SettlingFrames = c_SETTLING_FRAMES;
    scheduler.EndFrame();
    System::RunAll(ePhase::EndOfFrame);
}

void Runtime::SetPaused(bool i_IsPaused)
{
    if (std::exchange(m_IsPaused, i_IsPaused) == i_IsPaused)
        return;
    // The fingers of a game sent to the background are cancelled: their ends may never come.
    if (i_IsPaused)
        Input::cancelAll();
    tellComponents([&](Component& i_Component) { i_Component.PauseHook(i_IsPaused); });
    System::PauseAll(i_IsPaused);
}

void Runtime::SetFocused(bool i_HasFocus)
{
    if (std::exchange(m_HasFocus, i_HasFocus) != i_HasFocus)
        tellComponents([&](Component& i_Component) { i_Component.FocusHook(i_HasFocus); });
}

bool Runtime::IsDevelopment()
{
    return s_IsDevelopment;
}

void Runtime::RequestQuit()
{
    s_IsQuitRequested = true;
}

bool Runtime::IsQuitRequested()
{
    return s_IsQuitRequested;
}

void Runtime::advanceClocks(float i_Seconds)
{
    auto& clocks = *Time::s_Clocks;
    ++clocks.FrameCount;
    clocks.UnscaledDelta = std::clamp(i_Seconds, 0.f, Time::c_LONGEST_FRAME);
    clocks.Delta = clocks.UnscaledDelta * clocks.Scale;
    clocks.UnscaledNow += clocks.UnscaledDelta;
    clocks.Now += clocks.Delta;
    clocks.Unstepped += clocks.Delta;
}

void Runtime::runPhysicsSteps()
{
    auto& clocks = *Time::s_Clocks;
    clocks.IsInStep = true;
    // Whole steps only; the rest waits for later frames. Were c_STEP 0.02, an Unstepped of 0.05
    // would give two steps and leave 0.01.
    for (; clocks.Unstepped >= Time::c_STEP; clocks.Unstepped -= Time::c_STEP) {
        Scheduler::Get().Tick(eTick::PhysicsStep);
        System::RunAll(ePhase::Physics);
    }
    clocks.IsInStep = false;
}

void Runtime::tellComponents(const std::function<void(Component&)>& i_Tell)
{
    auto components = Scenes::FindAll<Component>();
    std::ranges::stable_sort(components, {},
                             [](const Ref<Component>& i_Component) { return i_Component->ExecutionOrder(); });
    // The list was fixed before the first call, and an earlier hook may have destroyed or switched
    // off a later component, hence the Refs and the second test.
    for (const Ref<Component>& component : components)
        if (component && component->Owner()->IsActive())
            Guarded([&] { i_Tell(*component); });
}

}  // namespace engine
