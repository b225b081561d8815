/*
 * Turns pointer and enable events into the button's look and raises its click. A press is
 * remembered if the button can interact when the finger goes down, and forgotten on release or
 * disabling. Both feed showState, which picks tint and sprite.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent&)
{
    m_IsPressed = CanInteract();
    showState(m_Colors.FadeDuration);
}

void Button::OnPointerUp(const PointerEvent&)
{
    m_IsPressed = false;
    showState(m_Colors.FadeDuration);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (CanInteract())
        OnClick();
}

void Button::EnableHook()
{
    showState(0);
}

void Button::DisableHook()
{
    m_IsPressed = false;
}

void Button::InteractableChangedHook()
{
    if (IsLive())
        showState(m_Colors.FadeDuration);
}

void Button::showState(float i_Seconds)
{
    Graphic* target = m_TargetGraphic ? m_TargetGraphic.Get() : Get<Graphic>();
    if (!target)
        return;
    const auto byState = [&](const auto& i_Normal, const auto& i_Pressed, const auto& i_Disabled) {
        return !Interactable() ? i_Disabled : m_IsPressed ? i_Pressed : i_Normal;
    };
    const Color tint = byState(m_Colors.NormalColor, m_Colors.PressedColor, m_Colors.DisabledColor);
    // The multiplier changes the colour but not the opacity: a tint of 0.4 with alpha 0.5 and a
    // multiplier of 2 gives 0.8, still with alpha 0.5.
    target->FadeStateTint((tint * m_Colors.ColorMultiplier).WithAlpha(tint.a), i_Seconds);
    if (auto* image = dynamic_cast<Image*>(target))
        image->SetOverrideSprite(byState(SpritePtr(), m_SpriteState.PressedSprite, m_SpriteState.DisabledSprite));
}

}  // namespace engine
