/*
 * Keeps a value within 0 to 1 and shows it through the anchors of the fill and the handle; drags
 * set it from the finger's place along the track.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetValue(float i_Value)
{
    const float value = Clamp01(i_Value);
    // An unchanged value raises no event, so a listener may set it again without looping.
    if (std::exchange(m_Value, value) == value)
        return;
    show();
    OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& i_Event)
{
    const Rect& track = Rectangle()->LocalRect();
    if (CanInteract())
        SetValue(InverseLerp(track.Min.x, track.Max().x, ToLocal(i_Event.Position).x));
}

void Slider::show()
{
    if (m_FillRect)
        m_FillRect->SetAnchors(anchor::c_BOTTOM_LEFT, {m_Value, 1});
    if (m_HandleRect)
        m_HandleRect->SetAnchors({m_Value, m_HandleRect->AnchorMin().y}, {m_Value, m_HandleRect->AnchorMax().y});
}

}  // namespace engine
