#include "engine/host/Window.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <string>
#include <thread>

namespace {
bool s_HasLoadedDriver = false;
}

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps blocks for good and is unloaded before the leak check could tell them from ours.
extern "C" int __lsan_is_turned_off()
{
    return s_HasLoadedDriver;
}
#endif

namespace engine {
namespace {

constexpr Vec2Int c_PREFERRED_SIZE{540, 960};
constexpr float c_MOST_OF_DISPLAY = 0.9f;
constexpr int c_LARGEST_SIDE = 8192;

[[noreturn]] void fail(std::string_view i_What)
{
    const std::string message = fmt::format("{} ({})", i_What, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartError(message);
}

void startVideo(const char* i_Drivers, SDL_HintPriority i_Priority)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, i_Drivers, i_Priority);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    s_HasLoadedDriver = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
}

/// Mesa's software rasteriser starts a thread for each core, so that one of them shares a core with the game's own
/// thread, which then waits for it in every update. A count that the user sets stands.
void leaveACoreToTheGame()
{
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 2)
        setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

Vec2Int fittingSize()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return c_PREFERRED_SIZE;
    const float scale = c_MOST_OF_DISPLAY * static_cast<float>(usable.h) / c_PREFERRED_SIZE.y;
    return Vec2(c_PREFERRED_SIZE) * std::min(scale, 1.f);
}

}  // namespace

Window::Window(const std::string& i_Title, std::optional<Vec2Int> i_Size)
{
    // Left to itself, SDL falls back to a driver that shows nothing.
    startVideo(SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", SDL_HINT_DEFAULT);
    open(i_Title, i_Size.value_or(fittingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Vec2Int i_Size)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo("offscreen", SDL_HINT_OVERRIDE);
    open("", i_Size, SDL_WINDOW_HIDDEN);
}

Window::~Window()
{
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::open(const std::string& i_Title, Vec2Int i_Size, unsigned i_Flags)
{
    // A software rasteriser frees and takes large blocks every frame; handing them back to the system halves its speed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    leaveACoreToTheGame();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_Window = SDL_CreateWindow(i_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, i_Size.x, i_Size.y,
                                SDL_WINDOW_OPENGL | i_Flags);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        fail("OpenGL ES 3.1 is not available");
}

Vec2Int Window::PixelSize() const
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2Int Window::PointSize() const
{
    Vec2Int size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Present() const
{
    SDL_GL_SwapWindow(m_Window);
}

std::optional<Vec2Int> ParseWindowSize(std::string_view i_Text)
{
    const size_t cross = i_Text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const int64_t width = ParseInteger(i_Text.substr(0, cross)).value_or(0);
    const int64_t height = ParseInteger(i_Text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > c_LARGEST_SIDE)
        return std::nullopt;
    return Vec2Int(width, height);
}

}  // namespace engine
