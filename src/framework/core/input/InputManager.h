#pragma once

#include "engine/scene/Input.h"
#include "framework/core/Singleton.h"
#include "framework/core/input/ScreenData.h"

namespace MirvaneSDKSlim {

/// Turns the pointer that the HUD hands over into drags and a joystick, and two fingers into a pinch. Lengths are
/// inches unless said otherwise.
class InputManager final : public Singleton<InputManager> {
public:
    static inline engine::StaticEvent<engine::Vec2> OnInputDown;  ///< Carries the pointer in pixels.
    static inline engine::StaticEvent<> OnInputUp;
    static inline engine::StaticEvent<engine::Vec2> OnDrag;       ///< Each physics step: since touch-down.
    static inline engine::StaticEvent<engine::Vec2> OnDragDelta;  ///< Each physics step: since the last one.
    static inline engine::StaticEvent<float> OnTouchZoom;         ///< The fingers' spread since the pinch began.
    static inline engine::StaticEvent<float> OnTouchZoomDelta;    ///< Their spread since the last frame.

    bool LogScreenData = false;

    int ExecutionOrder() const override { return eExecutionOrder::InputManager; }

    void InputDown();
    void InputUp();

    const ::ScreenData& ScreenData() const { return m_ScreenData; }
    bool IsInputDown() const { return m_IsInputDown; }
    engine::Vec2 Drag() const { return m_Drag; }
    engine::Vec2 DeltaDrag() const { return m_DeltaDrag; }
    float TouchZoom() const { return m_TouchZoom; }
    float TouchZoomDelta() const { return m_TouchZoomDelta; }
    /// In joystick radii, so at most 1 long.
    engine::Vec2 JoystickDirection() const { return m_JoystickDirection; }
    engine::Vec2 JoystickHandleLocalPosition() const { return m_JoystickDirection; }
    /// The joystick's base, in pixels.
    engine::Vec2 JoystickPosition() const { return m_JoystickPosition; }

private:
    using Touches = std::vector<engine::Touch>;

    void OnAwakeEvent() override { m_ScreenData.CalculateData(LogScreenData); }
    void EnableHook() override;
    void DisableHook() override;
    void PhysicsStepHook() override;
    void FrameHook() override;

    void onLevelStarted();
    void onScreenChanged(int /*i_Width*/, int /*i_Height*/) { m_ScreenData.CalculateData(); }

    engine::Vec2 pointerInInches() const;
    void resetDrag();
    void resetJoystick();
    void computeJoystick();
    void readTouches();
    void restartPinch();

    ::ScreenData m_ScreenData;
    bool m_IsInputDown = false;
    engine::Vec2 m_InputDownPosNormalized;
    engine::Vec2 m_LastInputPosNormalized;
    engine::Vec2 m_DeltaDrag;
    engine::Vec2 m_Drag;

    Touches m_InitTouchListNormalized;
    Touches m_LastTouchListNormalized;
    Touches m_CurrTouchListNormalized;
    float m_TouchZoom = 0;
    float m_TouchZoomDelta = 0;

    engine::Vec2 m_JoystickDirection;
    engine::Vec2 m_JoystickPosition;
};

}  // namespace MirvaneSDKSlim
