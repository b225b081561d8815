/*
 * Opens and closes a panel by fading its canvas group. Both directions run as a chain: the start
 * step tells the menu manager, the anim step starts the fade, and the end step runs on completion
 * and reports again. Opening activates the object before its fade, while closing deactivates it
 * afterwards. SetRefs must come first, as the fades and the button methods work on the parts it
 * finds.
 */
#include "framework/core/screens/MenuScreenBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/utils/HierarchyExtensions.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace MirvaneSDKSlim {

void MenuScreenBase::SetRefs()
{
    m_CanvasGroup = FindDeepChild<CanvasGroup>(Owner(), "Canvas Group");
    m_Background = FindDeepChild<Image>(Owner(), "Screen");
    m_AllExtendedButtons = Owner()->GetAllInChildren<ExtendedButton>();
    m_AllKeltoButtons = Owner()->GetAllInChildren<Button>();
    // Extended buttons turn up in the search for plain ones too. They are taken out because the
    // two kinds are treated differently on closing.
    std::erase_if(m_AllKeltoButtons, [](Button* i_Button) { return dynamic_cast<ExtendedButton*>(i_Button); });

    // Runs parallel to the list of plain buttons, index for index. SetRefs therefore has to run
    // while the buttons are in their intended state, since that is what each opening restores.
    m_AllKeltoButtonsOriginalInteractivity.clear();
    for (const auto& button : m_AllKeltoButtons)
        m_AllKeltoButtonsOriginalInteractivity.push_back(button->Interactable());
}

void MenuScreenBase::CreateHook()
{
    if (m_Background && m_HideBackground)
        m_Background->SetAlpha(0);
}

void MenuScreenBase::Reset()
{
    Owner()->SetActive(!m_HideOnReset);
    m_CanvasGroup->SetAlpha(m_HideOnReset ? 0 : 1);
}

void MenuScreenBase::Open(bool i_Animate)
{
    m_AnimateOnOpen = i_Animate;
    // A screen that later closes itself with CloseAnim alone fades out as its default says, like one closed by Close.
    m_AnimateOnClose = DefaultAnimateOnClose;
    OnScreenOpenStart();
    // Closing leaves the plain buttons blocked, so a reopened screen would not respond without
    // this.
    ResetKeltoButtonsToOriginalInteractivity();
}

void MenuScreenBase::OnScreenOpenStart()
{
    MenuManager::Instance()->OnMenu_ScreenOpenStart(this);
    OpenAnim();
}

void MenuScreenBase::OpenAnim()
{
    Owner()->SetActive(true);
    m_CanvasGroup->SetAlpha(0);
    // A pop-up comes under a finger that meant what lay behind it; it takes no press until the player has seen it.
    m_CanvasGroup->SetInteractable(!IsPopUp());
    // Without animation the fade lasts 0 seconds but is still a tween, so the end step is reached
    // the same way in both cases.
    fadeTo(1, m_AnimateOnOpen ? GameConfig::Instance()->Menus.ScreenFadeInDuration : 0,
           {this, &MenuScreenBase::OnScreenOpenEnd});
}

void MenuScreenBase::OnScreenOpenEnd()
{
    m_CanvasGroup->SetInteractable(true);
    MenuManager::Instance()->OnMenu_ScreenOpenEnd(this);
}

void MenuScreenBase::Close(bool i_Animate)
{
    m_AnimateOnClose = i_Animate;
    OnScreenCloseStart();
}

void MenuScreenBase::OnScreenCloseStart()
{
    MenuManager::Instance()->OnMenu_ScreenCloseStart(this);
    // Done before the fade, so that plain buttons take no press while the screen is on its way
    // out.
    ResetButtonsState();
    CloseAnim();
}

void MenuScreenBase::CloseAnim()
{
    fadeTo(0, m_AnimateOnClose ? GameConfig::Instance()->Menus.ScreenFadeOutDuration : 0,
           {this, &MenuScreenBase::OnScreenCloseEnd});
}

void MenuScreenBase::OnScreenCloseEnd()
{
    MenuManager::Instance()->OnMenu_ScreenCloseEnd(this);
    Owner()->SetActive(false);
}

void MenuScreenBase::fadeTo(float i_Alpha, float i_Seconds, Action<> i_OnEnd)
{
    // Both directions share this tween. If a close fade kept running after the screen was opened
    // again, its end step would deactivate the screen.
    m_FadeTween.Kill();
    m_FadeTween = tween::Fade(m_CanvasGroup, i_Alpha, i_Seconds).OnComplete(std::move(i_OnEnd));
}

void MenuScreenBase::SetButtonsInteractivity(bool i_Value)
{
    for (const auto& button : m_AllExtendedButtons)
        button->SetInteractable(i_Value);
    setPlainButtonsInteractable(i_Value);
}

void MenuScreenBase::SetButtonsInteractivityOff(bool i_TurnOnWithTimer)
{
    SetButtonsInteractivity(false);
    if (i_TurnOnWithTimer)
        CallLater("SetButtonsInteractivityOn", GameConfig::Instance()->Menus.RV_ButtonBlockDuration,
                  &MenuScreenBase::SetButtonsInteractivityOn);
}

void MenuScreenBase::ResetButtonsState()
{
    for (const auto& button : m_AllExtendedButtons)
        button->ResetState();
    setPlainButtonsInteractable(false);
}

void MenuScreenBase::ResetKeltoButtonsToOriginalInteractivity()
{
    for (size_t i = 0; i < m_AllKeltoButtons.size(); ++i)
        m_AllKeltoButtons[i]->SetInteractable(m_AllKeltoButtonsOriginalInteractivity[i]);
}

void MenuScreenBase::setPlainButtonsInteractable(bool i_Value)
{
    for (const auto& button : m_AllKeltoButtons)
        button->SetInteractable(i_Value);
}

}  // namespace MirvaneSDKSlim
