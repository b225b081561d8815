/*
 * Runs the revive offer against a countdown tween. A coming video pauses the tween, a failed one
 * resumes it, and a successful one kills it and continues the level. If the time runs out or the
 * player declines, GameOver ends the level. Each of these endings also closes the screen.
 */
#include "game/stages/screens/Screen_LevelFailedwithRevive.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/flow/GameManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/animators/Animators.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/screens/ScreenServices.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"

using namespace engine;

namespace {

float timeToAllowRevive()
{
    return GameConfig::Instance()->Menus.TimeToAllowRevive;
}

}  // namespace

void Screen_LevelFailedwithRevive::SetRefs()
{
    MenuScreenBase::SetRefs();
    FindReference(m_RVCircle, this, {"RV Circle"});
    FindReference(m_ReviveTime, this, {"Revive Time"});
    // The scaler is found on the same object as the text, so the number itself pulses.
    FindReference(m_ReviveTimeScaler, this, {"Revive Time"});
    FindReference(m_ReviveButton, this, {"Revive Button"});
    FindReference(m_NoThanks, this, {"No Thanks Button"});
}

void Screen_LevelFailedwithRevive::EnableHook()
{
    using Self = Screen_LevelFailedwithRevive;
    m_ReviveButton->Setup(eRewardVideoPlacements::Level_Failed_Revive_RV, {this, &Self::RewardVideoButtonCallback},
                          {this, &Self::ReviveSuccess}, {this, &Self::ReviveFailed});
    m_NoThanks->Setup(screens::NoThanksTween(), {this, &Self::OnNoThanksButtonClick});
    startCountdown();
    screens::ShowLevelNumber(m_LevelNumber);
}

void Screen_LevelFailedwithRevive::startCountdown()
{
    m_CurrReviveDuration = timeToAllowRevive();
    m_RVCircle->SetFillAmount(1);
    m_ReviveTime->SetText(ToText(m_CurrReviveDuration));
    // A countdown left from an earlier opening must not reach its end and call GameOver during
    // this one.
    m_CircleTween.Kill();
    // The value falls from the duration to 0 in that same number of seconds. With linear easing it
    // therefore equals the seconds left: of 5 seconds, 3 remain after 2.
    m_CircleTween = tween::Value(this, m_CurrReviveDuration, 0, m_CurrReviveDuration,
                                 {this, &Screen_LevelFailedwithRevive::showTimeLeft});
    m_CircleTween.Ease(eEase::Linear).OnComplete({this, &Screen_LevelFailedwithRevive::GameOver});
}

void Screen_LevelFailedwithRevive::showTimeLeft(float i_Seconds)
{
    m_CurrReviveDuration = i_Seconds;
    // With 5 seconds allowed, 2.5 left fills half the circle. The test also avoids dividing zero
    // by zero when no time is allowed.
    m_RVCircle->SetFillAmount(i_Seconds > 0 ? i_Seconds / timeToAllowRevive() : 0);
    // Rounding up shows 2.3 seconds as 3, and 0 appears only at the very end.
    const std::string text = ToText(std::ceil(i_Seconds));
    // Compared before the new text is set, so the pulse starts once for each change of number and
    // not on every update.
    if (text != m_ReviveTime->GetText())
        m_ReviveTimeScaler->StartAnimation();
    m_ReviveTime->SetText(text);
}

void Screen_LevelFailedwithRevive::RewardVideoButtonCallback(sdk::eRewardVideoCallResult i_Result)
{
    // Paused, not killed, so that ReviveFailed can go on from the time that was left.
    if (screens::BlockForVideo(*this, i_Result))
        m_CircleTween.Pause();
}

void Screen_LevelFailedwithRevive::ReviveSuccess()
{
    m_CircleTween.Kill();
    sdk::GameManager::Instance()->LevelContinue();
    Close();
}

void Screen_LevelFailedwithRevive::ReviveFailed()
{
    m_CircleTween.Play();
    SetButtonsInteractivityOn();
}

void Screen_LevelFailedwithRevive::OnNoThanksButtonClick()
{
    // Declining is ignored while the ad is showing, since its result may still revive the player.
    if (!m_ReviveButton->IsShowingAd())
        GameOver();
}

void Screen_LevelFailedwithRevive::GameOver()
{
    ResetButtonsState();
    sdk::GameManager::Instance()->GameOver(true);
    // After a tap on "No thanks" the countdown is still alive, and its completion would call
    // GameOver a second time.
    m_CircleTween.Kill();
    Close();
}
