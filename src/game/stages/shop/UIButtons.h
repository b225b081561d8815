#pragma once

#include "game/stages/shop/UIButton.h"

/// Drives the three looks of a shop button from code, in place of a UIButton on it.
class UIButtons {
public:
    /// The state is only noted, not shown.
    UIButtons(sdk::ExtendedButton* i_Button, e_State i_InitialState);

    e_State State() const { return m_State; }
    /// Shows the button, with this as its only click action.
    void Setup(engine::Action<> i_OnClick);
    void SetPriceText(int i_Price);
    /// Completed shows none of the looks.
    void SetState(e_State i_State);
    void SetTutorial(bool /*i_IsActive*/) {}
    /// Hides the button.
    void SetComplete();

protected:
    engine::Ref<sdk::ExtendedButton> m_ExtendedButton;
    engine::Ref<engine::SceneObject> m_NormalRoot;
    engine::Ref<engine::SceneObject> m_RVRoot;
    engine::Ref<engine::SceneObject> m_DisabledRoot;
    StateTexts m_MainTexts;
    StateTexts m_PriceTexts;
    engine::Ref<engine::SceneObject> m_TutorialHand;
    e_State m_State;
};

enum class e_ButtonDisplay { One, Two };

/// A button that sells one of two things.
class MultiDisplayButton final : public UIButtons {
public:
    MultiDisplayButton(sdk::ExtendedButton* i_Button, e_State i_InitialState, e_ButtonDisplay i_InitialDisplay)
        : UIButtons(i_Button, i_InitialState), m_ButtonDisplay(i_InitialDisplay)
    {}

    e_ButtonDisplay ButtonDisplay() const { return m_ButtonDisplay; }
    void SetDisplay(e_ButtonDisplay i_ToDisplay, std::string_view i_Name);

private:
    void setNameText(std::string_view i_Name) { m_MainTexts.Set(i_Name); }

    e_ButtonDisplay m_ButtonDisplay;
};
