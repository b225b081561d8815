/*
 * Joins a control's own flag with its surroundings, and maps pixels into its rectangle.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasWalk.h"

namespace engine {

void Control::SetInteractable(bool i_IsInteractable)
{
    if (std::exchange(m_IsInteractable, i_IsInteractable) != i_IsInteractable)
        InteractableChangedHook();
}

bool Control::CanInteract() const
{
    // No camera is needed, as it affects the clip and not the flag read here.
    return IsLive() && m_IsInteractable && Surroundings::Of(Owner(), nullptr).IsInteractable;
}

Vec2 Control::ToLocal(Vec2 i_Pixel) const
{
    const auto* canvas = Owner()->GetInParents<Canvas>();
    return Rectangle()->ScreenToLocal(i_Pixel, canvas ? canvas->WorldCamera() : nullptr).value_or(Vec2());
}

}  // namespace engine
