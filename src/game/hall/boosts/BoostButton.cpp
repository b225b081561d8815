/*
 * Runs a timed boost from its button. A press opens the confirmation screen, whose OnUse event
 * comes back here and activates the boost if the type matches; a countdown then drives the timer
 * and ends it. The time left outlives a disabling, so the next enabling resumes the boost. The
 * screen's type, state and event are shared by all boost buttons.
 */
#include "game/hall/boosts/BoostButton.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/HallServices.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;
using hall::Lasting;

namespace {

constexpr std::string_view k_Confirmation = "Screen_BoostConfirmation";
constexpr float c_RESTING_SCALE = 0.9f;
constexpr float c_GROW_SECONDS = 0.2f;
constexpr float c_SHRINK_SECONDS = 0.35f;

}  // namespace

void BoostButton::EnableHook()
{
    m_Button->Setup({this, &BoostButton::onButtonClick});
    Screen_BoostConfirmation::OnUse.Add(this, &BoostButton::onBoostRVWatched);
    // Clears the active mark first, since activateCash does nothing while it is set, and so lets
    // an interrupted boost resume.
    deactivateCash();
    if (m_TimeLeft > 0)
        activateCash(m_TimeLeft);
}

void BoostButton::DisableHook()
{
    Screen_BoostConfirmation::OnUse.Remove(this, &BoostButton::onBoostRVWatched);
    // Stops the updates, so m_TimeLeft keeps the value from which EnableHook resumes.
    m_CooldownTween.Pause();
}

void BoostButton::Show()
{
    const BoostParameters& tuning = GameConfig::Instance()->GamePlay.Boost;
    m_Root->SetActive(true);
    const Vec2 rest(m_InitialPosition);
    // Starts from the offset place, not from where the button is, so showing it again looks the
    // same.
    Lasting(tween::AnchoredMove(m_SelfRect, rest, tuning.AppearDuration))
        .From(rest + Vec2(tuning.AppearOffset, 0))
        .Ease(tuning.AppearEase);
}

void BoostButton::Hide()
{
    m_Root->SetActive(false);
}

void BoostButton::SetTutorial(bool i_IsTutorial)
{
    m_RV->SetActive(!i_IsTutorial);
    m_TutorialHand->SetActive(i_IsTutorial);
}

// There is no separate flag: the hidden m_RV object is the tutorial state, so nothing but
// SetTutorial should switch it.
bool BoostButton::m_IsTutorial() const
{
    return !m_RV->IsActive();
}

void BoostButton::OpenConfirmation(Screen_BoostConfirmation::eState i_State) const
{
    // Type and state are set before the screen opens, so that they are in place when it does.
    Screen_BoostConfirmation::BoostType = boost().Type;
    Screen_BoostConfirmation::State = i_State;
    sdk::MenuManager::Instance()->OpenMenuScreen(k_Confirmation);
}

void BoostButton::onButtonClick()
{
    const bool isConfirming = sdk::MenuManager::Instance()->IsScreenOpened(k_Confirmation);
    if (!m_IsTutorial())
        return isConfirming ? onPressedAgain() : OpenConfirmation(Screen_BoostConfirmation::eState::RV);

    // A tutorial lasts for one press. If the confirmation is already open, that press activates
    // the boost at once; otherwise it opens the free variant.
    boost().WasTried.Set(true);
    if (isConfirming)
        activateCash(0);
    else
        OpenConfirmation(Screen_BoostConfirmation::eState::Free);
    SetTutorial(false);
}

void BoostButton::onBoostRVWatched(Screen_BoostConfirmation::eBoostType i_BoostType)
{
    if (i_BoostType == boost().Type)
        activateCash(0);
}

// A duration of 0 stands for the boost's full one; a resumed boost passes its remaining seconds. A
// use while the boost is running is ignored and adds no time.
void BoostButton::activateCash(float i_Duration)
{
    if (boost().IsActive)
        return;
    startCountdown(i_Duration > 0 ? i_Duration : boost().Duration);
    showState(true);
    boost().OnActivate();
}

void BoostButton::deactivateCash()
{
    showState(false);
    boost().OnDeactivate();
}

void BoostButton::startCountdown(float i_Seconds)
{
    // The tween calls this in every frame; the seconds left change once a second.
    const auto showTimeLeft = [this, i_Seconds, start = Time::Now()] {
        // Whole elapsed seconds are taken off: 12.7 seconds into a boost of 30, 18 are left.
        m_TimeLeft = i_Seconds - static_cast<float>(std::trunc(Time::Now() - start));
        if (std::exchange(m_TimeShown, m_TimeLeft) != m_TimeLeft)
            m_Timer->SetText(ToText(m_TimeLeft));
    };
    // The time left must be 0 afterwards, or the next enabling would resume a boost that has
    // ended.
    const auto finish = [this] {
        countFinishedBoost();
        m_TimeLeft = 0;
        deactivateCash();
    };
    // An empty value differs from any number, so the first text is written even if it repeats the
    // last one shown.
    m_TimeShown.reset();
    showTimeLeft();
    // The tween paused by DisableHook still holds callbacks with the old start and length, so it
    // goes before a new one begins.
    m_CooldownTween.Kill();
    m_CooldownTween = Lasting(tween::FillAmount(m_FillImage, 0, i_Seconds)).From(1.f).Ease(eEase::Linear);
    m_CooldownTween.OnUpdate({this, showTimeLeft}).OnComplete({this, finish});
}

void BoostButton::showState(bool i_IsActive)
{
    const Boost current = boost();
    // Assigned through a const copy, so IsActive refers to state outside it; activateCash tests
    // that same state.
    current.IsActive = i_IsActive;
    for (SceneObject* extra : m_ActiveExtras)
        extra->SetActive(i_IsActive);
    for (SceneObject* extra : m_InactiveExtras)
        extra->SetActive(!i_IsActive);
    m_TimerRoot->SetActive(i_IsActive);
    m_Animator->SetTrigger(i_IsActive ? "Idle" : "Animate");
    m_TitleText->SetText(Format(current.TitleFormat, current.Value));
    m_TitleText->Owner()->SetActive(i_IsActive);
    m_IncreaseValueText->SetText(Format("x{0}", current.Value));

    // A resumed boost calls this twice in a row from EnableHook, first to shrink and then to grow.
    // Without the kill both tweens would pull at the same scale.
    tween::KillTarget(m_Button->Owner());
    Lasting(i_IsActive ? tween::Scale(m_Button->Owner(), 1.f, c_GROW_SECONDS)
                       : tween::Scale(m_Button->Owner(), c_RESTING_SCALE, c_SHRINK_SECONDS));
    // No press can come from the button while its boost runs.
    m_Button->SetInteractable(!i_IsActive);
}
