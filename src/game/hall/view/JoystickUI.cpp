/*
 * Shows the joystick ring on a press, hides it on a release, and places ring and handle each frame
 * from the input manager's state. Sizes follow the canvas scaler's blend of width and height, and
 * are set again when the screen or that blend changes. The configuration can switch the visuals
 * off, in which case the whole object is deactivated on enabling.
 */
#include "game/hall/view/JoystickUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/hall/phases/GamePhaseController.h"

using namespace engine;

namespace {

const InputVariablesEditor& tuning()
{
    return GameConfig::Instance()->Input;
}

bool isWanted()
{
    return tuning().IsUseJoystick && tuning().Joystick.IsShowVisuals;
}

}  // namespace

void JoystickUI::SetRefs()
{
    m_JoystickOutline = Owner()->FindDescendant("Joystick Outline")->Get<RectTransform>();
    m_JoystickHandle = Owner()->FindDescendant("Joystick Handle")->Get<RectTransform>();
    m_Canvas = Owner()->GetInParents<Canvas>();
    m_CanvasScaler = Owner()->GetInParents<CanvasScaler>();
}

void JoystickUI::EnableHook()
{
    sdk::InputManager::OnInputDown.Add(this, &JoystickUI::onInputDown);
    sdk::InputManager::OnInputUp.Add(this, &JoystickUI::onInputUp);
    sdk::GameManagerBase::OnScreenChanged.Add(this, &JoystickUI::onScreenChanged);
    GamePhaseController::OnPhaseChanged.Add(this, &JoystickUI::onPhaseChanged);
    setSizes();
    if (!isWanted())
        Owner()->SetActive(false);
}

void JoystickUI::DisableHook()
{
    sdk::InputManager::OnInputDown.Remove(this, &JoystickUI::onInputDown);
    sdk::InputManager::OnInputUp.Remove(this, &JoystickUI::onInputUp);
    sdk::GameManagerBase::OnScreenChanged.Remove(this, &JoystickUI::onScreenChanged);
    GamePhaseController::OnPhaseChanged.Remove(this, &JoystickUI::onPhaseChanged);
}

void JoystickUI::show(bool i_IsShown)
{
    if (isWanted())
        m_JoystickOutline->Owner()->SetActive(i_IsShown);
}

void JoystickUI::onPhaseChanged(eGamePhase i_Phase)
{
    // A finger may lift unheard while the player is inside a machine, so the ring is hidden here
    // without waiting for the release.
    if (i_Phase == eGamePhase::ArcadeMachine)
        m_JoystickOutline->Owner()->SetActive(false);
}

float JoystickUI::matched(Vec2 i_Size) const
{
    // A match of 0 gives the width and 1 the height. At 0.5, a size of 1080 by 1920 gives 1500.
    return Lerp(i_Size.x, i_Size.y, m_CurrentMatchWidthOrHeight);
}

void JoystickUI::setSizes()
{
    // Stored first, because matched() reads it. FrameHook compares against it to notice a later
    // change.
    m_CurrentMatchWidthOrHeight = m_CanvasScaler->MatchWidthOrHeight();
    const Vec2 size(matched(m_CanvasScaler->ReferenceResolution()));
    m_JoystickOutline->SetSizeDelta(size);
    m_JoystickHandle->SetSizeDelta(size * tuning().Joystick.HandleRadiusMultiplier);
}

void JoystickUI::FrameHook()
{
    if (m_CanvasScaler->MatchWidthOrHeight() != m_CurrentMatchWidthOrHeight)
        setSizes();
    if (!isWanted())
        return;
    const sdk::InputManager* input = sdk::InputManager::Instance();
    const float inches = matched(input->ScreenData().ScreenSizeInch());
    // At a scale of 1 the ring spans the whole matched screen size, so its diameter in inches over
    // the screen's inches is the scale. A radius of 0.5 on 5 inches gives 0.2.
    m_JoystickOutline->Owner()->SetLocalScale(Vec3(2 * tuning().Joystick.Radius / inches));
    // The scale factor turns screen pixels into canvas units: 600 pixels at a factor of 2 become
    // 300.
    m_JoystickOutline->SetAnchoredPosition(input->JoystickPosition() / m_Canvas->ScaleFactor());
    // The handle's position is relative to the ring's radius, so a length of 1 puts its centre on
    // the edge.
    m_JoystickHandle->SetAnchoredPosition(input->JoystickHandleLocalPosition() * (m_JoystickOutline->Size().y / 2));
}
