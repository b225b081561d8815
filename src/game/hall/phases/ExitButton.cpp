/*
 * Finds the button at validation and, at enable, routes its click to the static event.
 */
#include "game/hall/phases/ExitButton.h"

#include "engine/scene/SceneObject.h"
#include "framework/presentation/buttons/ExtendedButton.h"

void ExitButton::ValidateHook()
{
    m_Button = GetInChildren<MirvaneSDKSlim::ExtendedButton>();
}

void ExitButton::EnableHook()
{
    m_Button->Setup({this, &ExitButton::onClick});
}
