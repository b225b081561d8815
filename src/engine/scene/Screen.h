#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <optional>

namespace engine {

/// The window, standing for a phone's display. Pixels, from the lower left; never smaller than 1 × 1.
class Screen {
public:
    /// Raised by SetSize when the size changes.
    static inline StaticEvent<> OnResized;

    static Vec2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    /// Pixels an inch: such that the height is 5.8 inches, unless set.
    static float Dpi();
    /// The part that no notch covers: all of it, unless set.
    static Rect SafeArea();

    static void SetSize(Vec2Int i_Size);
    static void SetDpi(std::optional<float> i_Dpi);
    static void SetSafeArea(std::optional<Rect> i_Area);
};

}  // namespace engine
