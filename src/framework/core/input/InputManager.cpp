/*
 * Turns the pointer and touches into drag, joystick and pinch values. Positions are divided by the
 * screen's DPI, so the same finger movement counts the same on a dense and a coarse display.
 * InputDown and InputUp bracket a press; in between, drag and joystick are updated in the physics
 * step. Pinches are read separately in each frame, if the configuration asks for them.
 */
#include "framework/core/input/InputManager.h"

#include "framework/core/flow/GameManagerBase.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

/// Pixels: enough to keep the last heading between two touches, and too little to move anything.
constexpr float c_RESTING_DEFLECTION = 0.05f;

const InputVariablesEditor& tuning()
{
    return GameConfig::Instance()->Input;
}

bool isZero(Vec2 i_Vector)
{
    constexpr float c_EPSILON = 1e-5f;
    // Compares squared lengths and so needs no square root. A resting finger counts as zero and
    // raises no drag event.
    return glm::dot(i_Vector, i_Vector) < c_EPSILON * c_EPSILON;
}

// Needs at least two touches in the list; FrameHook returns before calling it with fewer.
float spread(const std::vector<Touch>& i_Touches)
{
    return glm::distance(i_Touches[0].Position, i_Touches[1].Position);
}

}  // namespace

void InputManager::EnableHook()
{
    GameManagerBase::OnLevelStarted.Add(this, &InputManager::onLevelStarted);
    GameManagerBase::OnScreenChanged.Add(this, &InputManager::onScreenChanged);
}

void InputManager::DisableHook()
{
    GameManagerBase::OnLevelStarted.Remove(this, &InputManager::onLevelStarted);
    GameManagerBase::OnScreenChanged.Remove(this, &InputManager::onScreenChanged);
}

void InputManager::onLevelStarted()
{
    m_JoystickDirection = m_JoystickPosition = {};
}

void InputManager::InputDown()
{
    resetDrag();
    resetJoystick();
    m_IsInputDown = true;
    // Both points start at the press, so the first step doesn't measure a jump from the previous
    // touch.
    m_InputDownPosNormalized = m_LastInputPosNormalized = pointerInInches();
    OnInputDown(Input::PointerPosition());
}

void InputManager::InputUp()
{
    resetDrag();
    resetJoystick();
    m_IsInputDown = false;
    OnInputUp();
}

void InputManager::PhysicsStepHook()
{
    if (!m_IsInputDown)
        return;
    const Vec2 pointer = pointerInInches();
    // Drag is measured from the press, the delta from the last step. With a sensitivity of 2, a
    // press at 1.0 inch and steps at 1.3 and 1.5 give drags of 0.6 and 1.0, and deltas of 0.6 and
    // 0.4.
    m_Drag = (pointer - m_InputDownPosNormalized) * tuning().DragSensitivity;
    m_DeltaDrag = (pointer - m_LastInputPosNormalized) * tuning().DragSensitivity;
    if (!isZero(m_Drag))
        OnDrag(m_Drag);
    if (!isZero(m_DeltaDrag))
        OnDragDelta(m_DeltaDrag);
    m_LastInputPosNormalized = pointer;
    if (tuning().IsUseJoystick)
        computeJoystick();
}

Vec2 InputManager::pointerInInches() const
{
    return Input::PointerPosition() / m_ScreenData.FinalDPI;
}

void InputManager::resetDrag()
{
    m_Drag = m_DeltaDrag = {};
    m_InitTouchListNormalized.clear();
    m_LastTouchListNormalized.clear();
}

void InputManager::resetJoystick()
{
    if (!tuning().IsUseJoystick)
        return;
    const auto& joystick = tuning().Joystick;
    // The centre is placed behind the pointer so that computeJoystick arrives at the wanted
    // deflection. With a radius of 0.5 inch at 200 DPI, a kept direction of 0.6 to the right puts
    // the centre 60 pixels left of the pointer, which yields 0.6 again.
    const Vec2 deflection = joystick.IsResetDirection ? Normalized(m_JoystickDirection) * c_RESTING_DEFLECTION
                                                      : m_JoystickDirection * joystick.Radius * m_ScreenData.FinalDPI;
    m_JoystickPosition = Input::PointerPosition() - deflection;
    computeJoystick();
}

void InputManager::computeJoystick()
{
    const auto& joystick = tuning().Joystick;
    const Vec2 pointer = Input::PointerPosition();
    m_JoystickDirection = (pointer - m_JoystickPosition) / m_ScreenData.FinalDPI / joystick.Radius;
    if (glm::length(m_JoystickDirection) <= 1)
        return;
    m_JoystickDirection = Normalized(m_JoystickDirection);
    // A floating centre is pulled along at one radius. With a radius of 100 pixels, a pointer 150
    // pixels away gives 1.5, which is cut to 1, and the centre moves 50 pixels towards it. A
    // static centre stays put.
    if (!joystick.IsStatic)
        m_JoystickPosition = pointer - m_JoystickDirection * joystick.Radius * m_ScreenData.FinalDPI;
}

void InputManager::FrameHook()
{
    if (!tuning().CalculateMultiTouch)
        return;
    readTouches();
    const Touches& now = m_CurrTouchListNormalized;
    const Touches& start = m_InitTouchListNormalized;
    // A finger added or lifted starts a new measurement, so the zoom doesn't jump. Afterwards both
    // lists have the same length, which makes the start entries below valid.
    if (now.size() != start.size())
        restartPinch();
    if (now.size() < 2)
        return;
    // The number of touches can stay the same while one finger replaces another; the old distances
    // then mean nothing, and measuring resumes in the next frame.
    if (now[0].Finger != start[0].Finger || now[1].Finger != start[1].Finger) {
        restartPinch();
        return;
    }

    // Positive when the fingers move apart: spreads of 1.0, 1.2 and 1.5 inches give zooms of 0.2
    // and 0.5, with deltas of 0.2 and 0.3.
    m_TouchZoom = spread(now) - spread(start);
    m_TouchZoomDelta = spread(now) - spread(m_LastTouchListNormalized);
    m_LastTouchListNormalized = now;
    if (m_TouchZoomDelta != 0) {
        OnTouchZoom(m_TouchZoom);
        OnTouchZoomDelta(m_TouchZoomDelta);
    }
}

void InputManager::readTouches()
{
    // emplace_back returns the new copy, so the division scales that and leaves the engine's touch
    // in pixels.
    m_CurrTouchListNormalized.clear();
    for (const Touch& touch : Input::Touches())
        if (Input::IsDown(touch))
            m_CurrTouchListNormalized.emplace_back(touch).Position /= m_ScreenData.FinalDPI;
}

void InputManager::restartPinch()
{
    m_TouchZoom = m_TouchZoomDelta = 0;
    // With start and last both equal to the present touches, zoom and delta begin again from 0.
    m_InitTouchListNormalized = m_LastTouchListNormalized = m_CurrTouchListNormalized;
}

}  // namespace MirvaneSDKSlim
