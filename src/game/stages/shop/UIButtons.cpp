/*
 * Controls a shop button's looks from a plain object that wraps an ExtendedButton. Setup() shows
 * the button again after SetComplete() has hidden it.
 */
#include "game/stages/shop/UIButtons.h"

#include "engine/base/Format.h"
#include "framework/presentation/buttons/ExtendedButton.h"

using namespace engine;

// The button's object must already have the normal, video and disabled looks as children 0 to 2,
// each with a title and then a price child, because they are looked up once, here.
UIButtons::UIButtons(sdk::ExtendedButton* i_Button, e_State i_InitialState)
    : m_ExtendedButton(i_Button), m_NormalRoot(i_Button->Owner()->Child(0)), m_RVRoot(i_Button->Owner()->Child(1)),
      m_DisabledRoot(i_Button->Owner()->Child(2)),
      m_MainTexts(i_Button->Owner(), StateTexts::Title, eSearch::ActiveOnly),
      m_PriceTexts(i_Button->Owner(), StateTexts::Price, eSearch::ActiveOnly), m_State(i_InitialState)
{}

void UIButtons::Setup(Action<> i_OnClick)
{
    m_ExtendedButton->Owner()->SetActive(true);
    m_ExtendedButton->ResetState();
    m_ExtendedButton->Setup(std::move(i_OnClick));
}

void UIButtons::SetPriceText(int i_Price)
{
    m_PriceTexts.Set(Format("${0}", i_Price));
}

void UIButtons::SetState(e_State i_State)
{
    m_State = i_State;
    m_NormalRoot->SetActive(i_State == e_State::Normal);
    m_RVRoot->SetActive(i_State == e_State::RV);
    m_DisabledRoot->SetActive(i_State == e_State::Disabled);
    m_ExtendedButton->SetInteractable(i_State != e_State::Disabled);
}

void UIButtons::SetComplete()
{
    m_ExtendedButton->Owner()->SetActive(false);
}

void MultiDisplayButton::SetDisplay(e_ButtonDisplay i_ToDisplay, std::string_view i_Name)
{
    // Changes what is sold and its name; the price and the state are left for the caller to set.
    m_ButtonDisplay = i_ToDisplay;
    setNameText(i_Name);
}
