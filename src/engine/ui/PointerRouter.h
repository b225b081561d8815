#pragma once

#include "engine/scene/Services.h"
#include "engine/ui/Control.h"

#include <vector>

namespace engine {

/// Hands each frame's touches to the controls, and keeps the canvases fitted. The first canvas starts it.
class PointerRouter final : public System {
public:
    /// The topmost object that stops a press on that pixel, or null.
    static SceneObject* ObjectAt(Vec2 i_Pixel);
    /// The control that such a press goes to, or null.
    static Control* ControlAt(Vec2 i_Pixel);

    void Run(ePhase i_Phase) override;

private:
    struct Press {
        PointerEvent Event;
        Ref<Control> Target;
        bool IsDragging = false;
        bool IsRefused = false;  ///< It began while a group forbade the control to act, so it never clicks.
    };

    void begin(int i_Finger, Vec2 i_Pixel);
    static void move(Press& io_Press);
    static void end(const Press& i_Press, bool i_IsCanceled);

    std::vector<Press> m_Presses;
};

}  // namespace engine
