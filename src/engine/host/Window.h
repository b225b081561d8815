#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3.1 context. Construction throws StartError.
class Window {
public:
    /// On the user's display. Without a size it is a portrait that fits there.
    Window(const std::string& i_Title, std::optional<Vec2Int> i_Size);
    /// Seen by nobody and needing no display, for pictures and benchmarks.
    explicit Window(Vec2Int i_Size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense screen are more than the points that the window is measured in.
    Vec2Int PixelSize() const;
    Vec2Int PointSize() const;
    void Present() const;

private:
    void open(const std::string& i_Title, Vec2Int i_Size, unsigned i_Flags);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

/// Reads "540x960"; none for anything else.
std::optional<Vec2Int> ParseWindowSize(std::string_view i_Text);

}  // namespace engine
