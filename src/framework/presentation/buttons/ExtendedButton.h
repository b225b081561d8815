#pragma once

#include "engine/ui/Button.h"
#include "platform/device/Haptics.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Material;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {

class ExtendedButtonModuleBehaviour;

enum class eButtonState { Normal, Disabled };
enum class eButtonInteractivityChangeReason { Manual, Reset, RV_Availability };
enum class eButtonScaleSizeType { Default, CustomScale };

/// The button of every screen: press feedback, a greyed look, and wiring that it forgets when it is disabled. Whoever
/// owns one therefore calls Setup in every enable hook.
class ExtendedButton : public engine::Button {
public:
    using PointerCallback = engine::Action<const engine::PointerEvent&>;
    using InteractivityChangedCallback = engine::Action<bool, eButtonInteractivityChangeReason>;

    /// Wires the button and makes it interactable. Ignored while it is set up.
    void Setup(engine::Action<> i_OnClick = {}, PointerCallback i_OnDownEvent = {}, PointerCallback i_OnUpEvent = {},
               PointerCallback i_OnBeginDragEvent = {}, PointerCallback i_OnDragEvent = {},
               PointerCallback i_OnEndDragEvent = {}, InteractivityChangedCallback i_OnInteractivityChanged = {});
    /// Forgets all listeners but those of onDown and onUp, and stops being interactable without changing its look.
    virtual void ResetState();
    bool IsSetup() const { return m_IsSetup; }

    virtual void SetInteractable(bool i_Value) { SetInteractable(i_Value, eButtonInteractivityChangeReason::Manual); }
    virtual void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason);
    virtual void SetGraphicsVisibility(bool i_Value);
    /// Hands the module this button's material and colours; true if that changed it.
    bool UpdateModuleData(ExtendedButtonModuleBehaviour* i_Module) const;

    void OnPointerDown(const engine::PointerEvent& i_Event) override;
    void OnPointerUp(const engine::PointerEvent& i_Event) override;
    void OnBeginDrag(const engine::PointerEvent& i_Event) override { OnBeginDragEvent(i_Event); }
    void OnDrag(const engine::PointerEvent& i_Event) override { OnDragEvent(i_Event); }
    void OnEndDrag(const engine::PointerEvent& i_Event) override { OnEndDragEvent(i_Event); }

    // The pointer events are raised whether or not it is interactable.
    engine::Event<> onDown;
    engine::Event<> onUp;
    engine::Event<const engine::PointerEvent&> OnDownEvent;
    engine::Event<const engine::PointerEvent&> OnUpEvent;
    engine::Event<const engine::PointerEvent&> OnBeginDragEvent;
    engine::Event<const engine::PointerEvent&> OnDragEvent;
    engine::Event<const engine::PointerEvent&> OnEndDragEvent;
    engine::Event<bool, eButtonInteractivityChangeReason> OnInteractivityChanged;  ///< Only for real changes.

    bool CanDoScaleAnim = true;
    eButtonScaleSizeType ScaleSizeType = eButtonScaleSizeType::Default;
    engine::Vec3 CustomScale = engine::c_ONE;
    bool CanDoHaptics = true;
    platform::eHaptic HapticType = platform::eHaptic::Selection;
    bool ResetOnDisable = true;
    engine::Ref<engine::SceneObject> m_ScalerTransform;  ///< What a press scales; unless set, its own object.
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;      ///< Unless set, the one on its object, added when needed.

    // The disabled look.
    std::shared_ptr<engine::Material> MaterialOverride;  ///< Each button greys a copy of its own.
    engine::Ref<engine::Image> m_OriginalImage;          ///< Gets that copy, and is left out of the tint.
    std::vector<engine::Ref<engine::Image>> m_Images;    ///< Tinted by the disabled colour, as are the texts.
    std::vector<engine::Ref<engine::Text>> m_Texts;
    std::vector<engine::Ref<engine::Text>> m_TextsZarn;                 ///< Their outlines are tinted too.
    std::vector<engine::Ref<ExtendedButtonModuleBehaviour>> m_Modules;  ///< Unless set, all below it.

protected:
    void ValidateHook() override;
    void CreateHook() final;
    void EnableHook() final;
    void DisableHook() final;
    virtual void OnEnableImpl() {}
    virtual void OnDisableImpl() {}

    /// Only its first run has an effect.
    virtual void firstTimeSetup();
    /// Sets the set-up flag and runs firstTimeSetup.
    void MarkSetup();
    /// Adds the click listener, and replaces the others.
    void SetEvents(engine::Action<> i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                   PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent, PointerCallback i_OnEndDragEvent,
                   InteractivityChangedCallback i_OnInteractivityChanged);
    virtual void SetAssetsState(eButtonState i_ButtonState);
    engine::CanvasGroup* Group();

    bool m_IsSetup = false;

private:
    void playPressFeedback(bool i_IsDown);
    void playPressTween(bool i_IsDown);

    bool m_OneTimeSetup = false;
    eButtonState m_CurrState = eButtonState::Normal;
    engine::Vec3 m_OriginalScale = engine::c_ONE;
    std::vector<engine::Color> m_NormalColors;  ///< In the order in which SetAssetsState visits them.
};

}  // namespace MirvaneSDKSlim
