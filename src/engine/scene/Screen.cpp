/*
 * Holds one run's display size, density and safe area; the last two fall back to values worked out
 * from the current size.
 */
#include "engine/scene/Screen.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

constexpr float c_HEIGHT_IN_INCHES = 5.8f;

PerRun<Vec2Int> s_Size{Vec2Int(1)};
PerRun<std::optional<float>> s_Dpi;
PerRun<std::optional<Rect>> s_SafeArea;

}  // namespace

Vec2Int Screen::Size()
{
    return *s_Size;
}

float Screen::Dpi()
{
    return s_Dpi->value_or(static_cast<float>(Height()) / c_HEIGHT_IN_INCHES);
}

Rect Screen::SafeArea()
{
    return s_SafeArea->value_or(Rect{{0, 0}, Size()});
}

void Screen::SetSize(Vec2Int i_Size)
{
    // Compares the old size with the new one after clamping, so 0 × 0 after 1 × 1 raises nothing.
    if (std::exchange(*s_Size, glm::max(i_Size, 1)) != *s_Size)
        OnResized();
}

void Screen::SetDpi(std::optional<float> i_Dpi)
{
    s_Dpi = i_Dpi;
}

void Screen::SetSafeArea(std::optional<Rect> i_Area)
{
    s_SafeArea = i_Area;
}

}  // namespace engine
