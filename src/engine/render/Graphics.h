#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Draws the scene. It needs an OpenGL ES 3.1 context to be current for all its life; the game runs the same without
/// one.
class Graphics {
public:
    struct Stats {
        int DrawCalls = 0;
        int Triangles = 0;
    };

    Graphics();
    ~Graphics();

    /// Draws all cameras and the overlay into the window, at the screen's size.
    void Draw();
    /// The same off screen, waiting until the frame is finished.
    void DrawOffscreen();
    /// Draws off screen and reads the frame back.
    Bitmap Capture();

    Stats LastFrame() const;
    /// Whether anything draws in this run at the moment.
    static bool IsOpen();

private:
    class Passes;
    std::unique_ptr<Passes> m_Passes;
};

}  // namespace engine
