#pragma once

#include <functional>

namespace engine {

class Runtime;
class Window;

/// Feeds the window's events and the real time to the run, until the window is closed, a signal asks for the end or
/// the game quits. It sleeps while the window is minimised.
void RunMainLoop(const Window& i_Window, Runtime& io_Runtime, const std::function<void()>& i_Draw);

}  // namespace engine
