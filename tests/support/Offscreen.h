#pragma once

#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

/// Graphics that need no display. They serve any number of runs, at any screen size.
class Offscreen : engine::Window, public engine::Graphics {
public:
    Offscreen() : Window(engine::Vec2Int(1)) {}
};
