/*
 * Runs the game frame by frame: a turn drains SDL's event queue through the router, gives the
 * runtime the time since the last frame, presents the window and sleeps until the next frame is
 * due. Mouse and finger input meet in one form, a fraction of the window from the top left, before
 * becoming pixels for Input. While paused, the loop waits for events and draws nothing.
 */
#include "engine/host/MainLoop.h"

#include "engine/host/Window.h"
#include "engine/scene/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A signal does not end the wait for an event, so a paused game looks up now and then.
constexpr int c_PAUSED_WAIT_MS = 250;

/// Turns SDL's events into touches and changes of the run's state.
class EventRouter {
public:
    EventRouter(const Window& i_Window, Runtime& io_Runtime) : m_Window(i_Window), m_Runtime(io_Runtime) {}

    void Route(const SDL_Event& i_Event)
    {
        switch (i_Event.type) {
        case SDL_QUIT: Runtime::RequestQuit(); break;
        case SDL_WINDOWEVENT: routeWindow(i_Event.window); break;
        case SDL_MOUSEMOTION: pushMouse(eTouchPhase::Moved, {i_Event.motion.x, i_Event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN: routeButton(eTouchPhase::Began, i_Event.button); break;
        case SDL_MOUSEBUTTONUP: routeButton(eTouchPhase::Ended, i_Event.button); break;
        case SDL_FINGERDOWN: pushFinger(eTouchPhase::Began, i_Event.tfinger); break;
        case SDL_FINGERMOTION: pushFinger(eTouchPhase::Moved, i_Event.tfinger); break;
        case SDL_FINGERUP: pushFinger(eTouchPhase::Ended, i_Event.tfinger); break;
        default: break;
        }
    }

private:
    void routeWindow(const SDL_WindowEvent& i_Event)
    {
        switch (i_Event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_Runtime.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: m_Runtime.SetFocused(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            // The game cancels the fingers: their lifts may never come, and must not hold their numbers.
            m_Fingers.fill(std::nullopt);
            m_Runtime.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: m_Runtime.SetPaused(false); break;
        default: break;
        }
    }

    void routeButton(eTouchPhase i_Phase, const SDL_MouseButtonEvent& i_Event) const
    {
        if (i_Event.button == SDL_BUTTON_LEFT)
            pushMouse(i_Phase, {i_Event.x, i_Event.y});
    }

    void pushMouse(eTouchPhase i_Phase, Vec2 i_Points) const
    {
        push(i_Phase, i_Points / Vec2(m_Window.PointSize()), 0);
    }

    // SDL's finger identifiers are arbitrary; ours are the lowest free numbers.
    void pushFinger(eTouchPhase i_Phase, const SDL_TouchFingerEvent& i_Event)
    {
        // A finger already down keeps its number; a new one takes the first free slot. With 0 and
        // 1 down, lifting 0 frees it for the next finger.
        auto slot = std::ranges::find(m_Fingers, std::optional(i_Event.fingerId));
        if (slot == m_Fingers.end())
            slot = std::ranges::find(m_Fingers, std::optional<SDL_FingerID>());
        // All ten slots are taken, so a further finger is ignored.
        if (slot == m_Fingers.end())
            return;
        *slot = i_Phase == eTouchPhase::Ended ? std::nullopt : std::optional(i_Event.fingerId);
        push(i_Phase, {i_Event.x, i_Event.y}, static_cast<int>(slot - m_Fingers.begin()));
    }

    void push(eTouchPhase i_Phase, Vec2 i_FromTopLeft, int i_Finger) const
    {
        // Flips y to count from the bottom. In a window of 1080 by 1920 pixels, (0.5, 0.25)
        // becomes (540, 1440).
        Input::Push({i_Phase, Vec2(i_FromTopLeft.x, 1 - i_FromTopLeft.y) * Vec2(m_Window.PixelSize()), i_Finger});
    }

    const Window& m_Window;
    Runtime& m_Runtime;
    std::array<std::optional<SDL_FingerID>, 10> m_Fingers;
};

Clock::duration framePeriod()
{
    return Clock::duration(std::chrono::seconds(1)) / Time::AimedFrameRate();
}

}  // namespace

void RunMainLoop(const Window& i_Window, Runtime& io_Runtime, const std::function<void()>& i_Draw)
{
    EventRouter router(i_Window, io_Runtime);
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!Runtime::IsQuitRequested()) {
        if (io_Runtime.IsPaused()) {
            // A null event leaves what arrives in the queue, for the poll below to route.
            SDL_WaitEventTimeout(nullptr, c_PAUSED_WAIT_MS);
            // Otherwise the first frame after a pause would be told of the whole pause as elapsed
            // time.
            lastFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            router.Route(event);
        // Asked again because the events just routed may have paused or resumed the run.
        if (io_Runtime.IsPaused())
            continue;

        const auto now = Clock::now();
        Screen::SetSize(i_Window.PixelSize());
        io_Runtime.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), i_Draw);
        i_Window.Present();

        // Adding to the planned time, not the actual one, keeps oversleeping from piling up. After
        // a stall the plan lags by at most one period, so a 200 ms hitch isn't followed by a burst
        // of frames.
        nextFrame = std::max(nextFrame + framePeriod(), Clock::now() - framePeriod());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace engine
