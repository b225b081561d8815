/*
 * Runs a button from set-up through presses to reset. Setup wires the listeners once and turns
 * interactivity on; disabling the object normally undoes this, so that the next Setup takes effect
 * again. Each interactivity change goes through SetInteractable, which passes the look on to
 * SetAssetsState unless the reason is Reset. The one-time set-up gives the button its material
 * before the modules receive it, and is reached from several places because a button may be
 * configured before its create hook has run.
 */
#include "framework/presentation/buttons/ExtendedButton.h"

#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/sound/HapticManager.h"
#include "framework/presentation/buttons/ExtendedButtonModuleBehaviour.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

void ExtendedButton::Setup(Action<> i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                           PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                           PointerCallback i_OnEndDragEvent, InteractivityChangedCallback i_OnInteractivityChanged)
{
    // A second Setup would otherwise stack another click listener, since SetEvents adds that one
    // instead of replacing it.
    if (m_IsSetup)
        return;
    MarkSetup();
    SetEvents(i_OnClick, i_OnDownEvent, i_OnUpEvent, i_OnBeginDragEvent, i_OnDragEvent, i_OnEndDragEvent,
              i_OnInteractivityChanged);
    // Comes after SetEvents, so that the new interactivity listener hears of the change if the
    // button was not interactable before.
    SetInteractable(true);
}

void ExtendedButton::MarkSetup()
{
    m_IsSetup = true;
    firstTimeSetup();
}

void ExtendedButton::SetEvents(Action<> i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                               PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                               PointerCallback i_OnEndDragEvent, InteractivityChangedCallback i_OnInteractivityChanged)
{
    OnClick.Add(std::move(i_OnClick));
    OnDownEvent.Set(std::move(i_OnDownEvent));
    OnUpEvent.Set(std::move(i_OnUpEvent));
    OnBeginDragEvent.Set(std::move(i_OnBeginDragEvent));
    OnDragEvent.Set(std::move(i_OnDragEvent));
    OnEndDragEvent.Set(std::move(i_OnEndDragEvent));
    OnInteractivityChanged.Set(std::move(i_OnInteractivityChanged));
}

void ExtendedButton::ResetState()
{
    m_IsSetup = false;
    // Must be cleared by hand: the SetEvents call below replaces the other listeners but only adds
    // to this one.
    OnClick.Clear();
    SetEvents({}, {}, {}, {}, {}, {}, {});
    // The interactivity listener is already gone here, so it is not told of a reset.
    SetInteractable(false, eButtonInteractivityChangeReason::Reset);
}

void ExtendedButton::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason)
{
    // Read before the base call overwrites it. The look is applied even without a change; only the
    // event depends on one.
    const bool hasChanged = Interactable() != i_Value;
    Button::SetInteractable(i_Value);
    if (i_Reason != eButtonInteractivityChangeReason::Reset)
        SetAssetsState(i_Value ? eButtonState::Normal : eButtonState::Disabled);
    if (hasChanged)
        OnInteractivityChanged(i_Value, i_Reason);
}

void ExtendedButton::SetGraphicsVisibility(bool i_Value)
{
    // Changes the alpha alone: the object stays active and its interactivity is untouched.
    Group()->SetAlpha(i_Value ? 1 : 0);
}

CanvasGroup* ExtendedButton::Group()
{
    if (!m_CanvasGroup)
        m_CanvasGroup = Owner()->GetOrAdd<CanvasGroup>();
    return m_CanvasGroup;
}

bool ExtendedButton::UpdateModuleData(ExtendedButtonModuleBehaviour* i_Module) const
{
    return i_Module->SetData(MaterialOverride, m_Colors);
}

void ExtendedButton::OnPointerDown(const PointerEvent& i_Event)
{
    Button::OnPointerDown(i_Event);
    playPressFeedback(true);
    OnDownEvent(i_Event);
    onDown();
}

void ExtendedButton::OnPointerUp(const PointerEvent& i_Event)
{
    Button::OnPointerUp(i_Event);
    playPressFeedback(false);
    OnUpEvent(i_Event);
    onUp();
}

void ExtendedButton::ValidateHook()
{
    Button::ValidateHook();
    if (m_Modules.empty())
        m_Modules = Owner()->GetAllInChildren<ExtendedButtonModuleBehaviour>();
}

void ExtendedButton::CreateHook()
{
    Button::CreateHook();
    firstTimeSetup();
}

void ExtendedButton::EnableHook()
{
    Button::EnableHook();
    // A press may have left the object scaled when it was disabled, so it starts again from the
    // scale recorded in firstTimeSetup.
    Owner()->SetLocalScale(m_OriginalScale);
    OnEnableImpl();
}

void ExtendedButton::DisableHook()
{
    Button::DisableHook();
    // ResetState is virtual, so a derived button also ends its own work here, and OnDisableImpl
    // then finds the listeners gone.
    if (m_IsSetup && ResetOnDisable)
        ResetState();
    OnDisableImpl();
}

void ExtendedButton::firstTimeSetup()
{
    if (std::exchange(m_OneTimeSetup, true))
        return;
    m_OriginalScale = Owner()->LocalScale();
    if (MaterialOverride && m_OriginalImage) {
        MaterialOverride = MaterialOverride->Copy();
        m_OriginalImage->SetSharedMaterial(MaterialOverride);
    }
    // Follows the copying above, so that the modules share this button's own copy and grey along
    // with it.
    for (ExtendedButtonModuleBehaviour* module : m_Modules)
        UpdateModuleData(module);
}

void ExtendedButton::SetAssetsState(eButtonState i_ButtonState)
{
    // It may be greyed before it was ever active, and must not grey the material that it shares until then.
    firstTimeSetup();
    const bool isDisabled = i_ButtonState == eButtonState::Disabled;
    for (ExtendedButtonModuleBehaviour* module : m_Modules)
        module->SetState(i_ButtonState);
    if (MaterialOverride)
        MaterialOverride->SetFloat(Graphic::k_Desaturate, isDisabled ? 1 : 0);

    // While it looks normal, whatever colours the game has given it are its normal ones.
    if (std::exchange(m_CurrState, i_ButtonState) == eButtonState::Normal)
        m_NormalColors.clear();
    // Colours are matched to graphics by position alone, so the lists and m_OriginalImage must
    // stay the same while the button is disabled.
    size_t next = 0;
    // Remembers a colour on the first visit and reuses it afterwards, ignoring the present one.
    // With a normal value of 1 and a disabled tint of 0.5, disabling twice gives 0.5 both times,
    // not 0.25, and enabling gives 1 again.
    const auto tinted = [&](Color i_Present) {
        if (next == m_NormalColors.size())
            m_NormalColors.push_back(i_Present);
        return m_NormalColors[next++] * (isDisabled ? m_Colors.DisabledColor : c_WHITE);
    };
    for (Image* image : m_Images)
        if (image != m_OriginalImage)
            image->SetColor(tinted(image->GetColor()));
    for (Text* text : m_Texts)
        text->SetColor(tinted(text->GetColor()));
    for (Text* text : m_TextsZarn) {
        text->SetColor(tinted(text->GetColor()));
        text->SetOutlineColor(tinted(text->OutlineColor()));
    }
}

void ExtendedButton::playPressFeedback(bool i_IsDown)
{
    // Needed because pointer events also arrive while the button is not interactable; the
    // listeners hear those, but nothing moves or vibrates.
    if (!CanInteract())
        return;
    const auto& menus = GameConfig::Instance()->Menus;
    if (CanDoScaleAnim && menus.ExtendedButtonCanDoScaleAnim)
        playPressTween(i_IsDown);
    if (i_IsDown && CanDoHaptics && menus.ExtendedButtonCanDoHaptics)
        Managers::Instance()->HapticManager->Haptic(HapticType);
}

void ExtendedButton::playPressTween(bool i_IsDown)
{
    const auto& menus = GameConfig::Instance()->Menus;
    const bool isPunch = menus.ExtendedButtonScaleAnimType == eButtonScaleAnim::Punch;
    const float seconds = menus.ExtendedButtonPunchScaleDuration;
    // A punch takes an offset from the present scale, a plain tween the scale to reach. A
    // configured 0.1 thus becomes 0.1 for a punch and 1.1 otherwise. CustomScale is used as it is,
    // so its meaning changes with the animation type.
    const Vec3 press = ScaleSizeType == eButtonScaleSizeType::CustomScale
                           ? CustomScale
                           : Vec3(menus.ExtendedButtonPunchScale + (isPunch ? 0.f : 1.f));
    SceneObject* target = m_ScalerTransform ? m_ScalerTransform.Get() : Owner();
    // Press and release drive the same scale, so the earlier tween has to stop before the next one
    // starts.
    tween::KillTarget(target);

    // A plain press holds its scale until release tweens it back. A punch plays out by itself, so
    // release only sets the scale to one, in case the punch was cut short above.
    if (!isPunch)
        tween::Scale(target, i_IsDown ? press : c_ONE, seconds)
            .Ease(i_IsDown ? menus.ExtendedButtonPunchScaleEaseIn : menus.ExtendedButtonPunchScaleEaseOut)
            .Id(VantaIDsBase::NoKillOnReset);
    else if (i_IsDown)
        tween::PunchScale(target, press, seconds, menus.ExtendedButtonPunchScaleVibrato,
                          menus.ExtendedButtonPunchScaleElasticity)
            .Id(VantaIDsBase::NoKillOnReset);
    else
        target->SetLocalScale(c_ONE);
}

}  // namespace MirvaneSDKSlim
