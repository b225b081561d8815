#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Takes the presses on the buttons of a window for a moment after it has gone at once, so that the rest of a double
/// tap on the one that closed it does not press what lay behind. A tap elsewhere goes through at once.
class TouchShield final : public Component {
public:
    static constexpr float c_SECONDS = 0.3f;

    /// Covers where each of the window's shown buttons lies, at the window's canvas order, in real time.
    static void Raise(SceneObject& i_Window);

private:
    void FrameHook() override;

    float m_SecondsLeft = c_SECONDS;
};

}  // namespace engine
