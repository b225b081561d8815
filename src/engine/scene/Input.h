#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace engine {

/// A cancelled finger has left the screen without releasing what it pressed, as when the game goes to the background.
enum class eTouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, in screen pixels. The mouse is finger 0.
struct Touch {
    eTouchPhase Phase = eTouchPhase::Began;
    Vec2 Position;
    int Finger = 0;
    /// Filled in by Input.
    Vec2 Delta;
};

/// The fingers on the screen. They change only between frames.
class Input {
public:
    /// For the next frame. A move or an end without a beginning is dropped, as is a second beginning.
    static void Push(const Touch& i_Touch);

    /// The fingers of this frame in the order they came down, with those that have just lifted.
    static const std::vector<Touch>& Touches();
    /// Every change since the last frame, in order; a quick tap has both its ends here.
    static const std::vector<Touch>& Changes();

    /// Where the earliest finger is, or the last one was.
    static Vec2 PointerPosition();
    static bool IsPointerDown();
    /// False for a finger that has ended or been cancelled.
    static bool IsDown(const Touch& i_Touch);

private:
    friend class Runtime;
    static void beginFrame();
    /// Cancels every finger at its last place in the next frame, as a phone does when its app leaves the screen.
    static void cancelAll();
};

}  // namespace engine
