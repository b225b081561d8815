/*
 * Lets bubbles take turns through two static events. Each controller waits, shows, stays up and
 * hides. Showing one stops the routines of the others, and hiding it starts a new wait in every
 * enabled controller, its own included.
 */
#include "game/stages/machine/ArcadeMachinePlayMeController.h"

#include "engine/tween/TransformTweens.h"
#include "game/hall/HallServices.h"
#include "game/hall/phases/GamePhaseController.h"

using namespace engine;

namespace {
constexpr float c_SHOW_SECONDS = 0.65f;
constexpr float c_HIDE_SECONDS = 0.2f;
}  // namespace

void ArcadeMachinePlayMeController::EnableHook()
{
    GamePhaseController::OnPhaseChanged.Add(this, &ArcadeMachinePlayMeController::onPhaseChanged);
    OnShown.Add(this, &ArcadeMachinePlayMeController::stopShowFor);
    OnHide.Add(this, &ArcadeMachinePlayMeController::startShow);
    // A bubble disabled while up would otherwise come back at that size.
    Owner()->SetLocalScale(c_ZERO);
    startShow();
}

void ArcadeMachinePlayMeController::DisableHook()
{
    GamePhaseController::OnPhaseChanged.Remove(this, &ArcadeMachinePlayMeController::onPhaseChanged);
    OnShown.Remove(this, &ArcadeMachinePlayMeController::stopShowFor);
    OnHide.Remove(this, &ArcadeMachinePlayMeController::startShow);
}

void ArcadeMachinePlayMeController::onPhaseChanged(eGamePhase i_Phase)
{
    i_Phase == eGamePhase::GlobalMap ? startShow() : stopShow();
}

void ArcadeMachinePlayMeController::startShow()
{
    // OnHide or a phase change can arrive during a wait, and a second routine must not run beside
    // the first.
    stopShow();
    m_ShowCoroutine = StartRoutine(takeTurn());
}

void ArcadeMachinePlayMeController::stopShowFor(ArcadeMachinePlayMeController* i_Controller)
{
    // The sender is skipped because its own routine raised the event and still has to reach hide.
    if (i_Controller != this)
        stopShow();
}

Routine ArcadeMachinePlayMeController::takeTurn()
{
    co_await Seconds(hall::Tuning().ArcadeMachine.PlayMePeriod());
    show();
    co_await Seconds(hall::Tuning().ArcadeMachine.PlayMeDuration);
    hide();
}

void ArcadeMachinePlayMeController::show()
{
    OnShown(this);
    hall::Lasting(tween::Scale(Owner(), 1.f, c_SHOW_SECONDS)).From(0.f).Ease(eEase::OutBack);
}

void ArcadeMachinePlayMeController::hide()
{
    // This controller listens too, so its next wait counts from here, not from the end of the
    // shrinking.
    OnHide();
    hall::Lasting(tween::Scale(Owner(), 0.f, c_HIDE_SECONDS)).Ease(eEase::InSine);
}
