/*
 * Plays the iris transition by tweening the size of a circle and the alpha of a canvas together.
 * On the way in the circle shrinks to nothing, the black is held for a while, and the window opens
 * again; on the way out only the opening plays. Both end in openWindow, whose last step closes the
 * screen.
 */
#include "game/stages/screens/Screen_EnterMachine.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/hall/HallServices.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;
using hall::Lasting;

namespace {

const EnterMachineData& tuning()
{
    return GameConfig::Instance()->Menus.EnterMachine;
}

}  // namespace

void Screen_EnterMachine::EnableHook()
{
    m_IsPlaying = true;
    *IsEnterMachine ? enterMachine() : exitMachine();
}

void Screen_EnterMachine::Reset()
{
    // During a transition the base reset is skipped and only the group's alpha is restored.
    if (m_IsPlaying)
        m_CanvasGroup->SetAlpha(1);
    else
        MenuScreenBase::Reset();
}

void Screen_EnterMachine::enterMachine()
{
    // These run in turn: the shrink completes, holdBlack waits, then reopen opens the circle.
    const auto reopen = [this] { openWindow(tuning().ExitFadeDuration, tuning().ExitFadeEase); };
    const auto holdBlack = [this, reopen] {
        Lasting(tween::DelayedCall(this, tuning().EnterBlackScreenDuration, {this, reopen}));
    };
    OnEnterMachine();
    Lasting(tween::Fade(m_CanvasAlpha, 1, tuning().EnterFadeDuration)).From(0.f).Ease(tuning().EnterFadeEase);
    Lasting(tween::SizeDelta(m_Circle, Vec2(0), tuning().EnterDuration))
        .From(tuning().ShowCircleSize)
        .Ease(tuning().EnterEase)
        .OnComplete({this, holdBlack});
}

void Screen_EnterMachine::exitMachine()
{
    OnExitMachine();
    openWindow(tuning().ExitFadeDuration2, tuning().ExitFadeEase2);
}

void Screen_EnterMachine::openWindow(float i_FadeSeconds, eEase i_FadeEase)
{
    const auto finish = [this] {
        // Cleared before closing, so that a Reset from here on takes the base path.
        m_IsPlaying = false;
        Close();
    };
    Lasting(tween::Fade(m_CanvasAlpha, 0, i_FadeSeconds)).From(1.f).Ease(i_FadeEase);
    Lasting(tween::SizeDelta(m_Circle, Vec2(tuning().ShowCircleSize), tuning().ExitDuration))
        .From(0.f)
        .Ease(tuning().ExitEase)
        .OnComplete({this, finish});
}
