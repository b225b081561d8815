#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {

class ExtendedButton;
class ImageToggle;

inline namespace UI {

/// A titled on/off switch. It finds its ImageToggle and the label "Title" below it.
class TitledToggle : public engine::Component {
public:
    using ToggleCallback = engine::Action<bool>;

    /// The callback replaces the earlier listeners, and is not told this state.
    void Set(std::string_view i_Title, bool i_State, ToggleCallback i_Callback);
    bool IsOn() const { return m_isOn; }

    engine::Event<bool> OnToggle;  ///< At each click, and each time it is enabled.
    engine::Ref<engine::Text> m_Title;
    engine::Ref<ImageToggle> m_ToggleImage;

protected:
    void ValidateHook() override;
    virtual void SetState(bool i_SetTrue);

private:
    bool m_isOn = false;
};

/// The switch of the settings screen, on the first ExtendedButton below it.
class ToggleButton2 final : public TitledToggle {
public:
    engine::Ref<ExtendedButton> m_Button;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void OnButtonDown() { SetState(!IsOn()); }
};

/// A switch on a plain button, whose knob slides between the markers "offPosition" and "onPosition".
class ToggleButton final : public TitledToggle {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::SceneObject> m_OffPosition;
    engine::Ref<engine::SceneObject> m_OnPosition;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void SetState(bool i_SetTrue) override { SetState(i_SetTrue, false); }
    void SetState(bool i_SetTrue, bool i_Animate);
    void OnButtonDown() { SetState(!IsOn(), true); }
};

}  // namespace UI
}  // namespace MirvaneSDKSlim
