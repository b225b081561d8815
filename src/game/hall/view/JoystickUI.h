#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

enum class eGamePhase;

/// Draws the input manager's joystick under the finger, at the same physical size on every screen. Its ring,
/// "Joystick Outline", is anchored at the canvas's lower left corner.
class JoystickUI final : public engine::Component {
public:
    void SetRefs();

private:
    void ValidateHook() override { SetRefs(); }
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    void onInputDown(engine::Vec2 /*i_Pos*/) { show(true); }
    void onInputUp() { show(false); }
    void onScreenChanged(int /*i_Width*/, int /*i_Height*/) { setSizes(); }
    void onPhaseChanged(eGamePhase i_Phase);
    void show(bool i_IsShown);
    void setSizes();
    /// The width, the height or their blend, as the scaler matches them.
    float matched(engine::Vec2 i_Size) const;

    engine::Ref<engine::RectTransform> m_JoystickOutline;
    engine::Ref<engine::RectTransform> m_JoystickHandle;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    float m_CurrentMatchWidthOrHeight = 0;
};
