/*
 * Drives on/off switches from a click to the picture, the stored state and the listeners. Every
 * change goes through the virtual SetState, which ToggleButton extends to move its knob. Enabling
 * a switch reapplies its current state, which also raises OnToggle.
 */
#include "framework/presentation/buttons/ToggleButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/buttons/ImageToggle.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {
constexpr float c_SLIDE_SECONDS = 0.25f;
}

void TitledToggle::Set(std::string_view i_Title, bool i_State, ToggleCallback i_Callback)
{
    m_Title->SetText(i_Title);
    // Runs before the callback is replaced, so the earlier listeners still hear this state.
    SetState(i_State);
    OnToggle.Set(std::move(i_Callback));
}

void TitledToggle::ValidateHook()
{
    FindReference(m_Title, this, {"Title"});
    FindReference(m_ToggleImage, this);
}

void TitledToggle::SetState(bool i_SetTrue)
{
    m_ToggleImage->Set(i_SetTrue);
    // Stored before the event is raised, so that a listener that asks IsOn gets the new state.
    m_isOn = i_SetTrue;
    OnToggle(i_SetTrue);
}

void ToggleButton2::ValidateHook()
{
    TitledToggle::ValidateHook();
    FindReference(m_Button, this);
}

void ToggleButton2::EnableHook()
{
    // Needs no counterpart on disabling: the button drops its wiring itself, and ignores this call
    // if it is still set up.
    m_Button->Setup({this, &ToggleButton2::OnButtonDown});
    SetState(IsOn());
}

void ToggleButton::ValidateHook()
{
    TitledToggle::ValidateHook();
    FindReference(m_Button, this);
    FindReference(m_OffPosition, this, {"offPosition"});
    FindReference(m_OnPosition, this, {"onPosition"});
}

void ToggleButton::EnableHook()
{
    m_Button->OnClick.Add(this, &ToggleButton::OnButtonDown);
    SetState(IsOn());
}

void ToggleButton::DisableHook()
{
    // A plain button keeps its listeners, so without this each enabling would add another and one
    // click would toggle several times. It removes click listeners added by others too.
    m_Button->OnClick.Clear();
}

void ToggleButton::SetState(bool i_SetTrue, bool i_Animate)
{
    // A slide still running would pull the knob away from its new place.
    tween::KillId(this);
    SceneObject* knob = m_ToggleImage->Owner();
    // Local positions are copied, so the markers and the knob need the same parent space.
    const Vec3 place = (i_SetTrue ? m_OnPosition : m_OffPosition)->LocalPosition();
    if (i_Animate)
        tween::LocalMove(knob, place, c_SLIDE_SECONDS).Ease(eEase::OutCirc).Id(this);
    else
        knob->SetLocalPosition(place);
    // Picture and listeners change at once, without waiting for the slide to end.
    TitledToggle::SetState(i_SetTrue);
}

}  // namespace MirvaneSDKSlim
