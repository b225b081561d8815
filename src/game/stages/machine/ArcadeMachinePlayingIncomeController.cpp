#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"

#include "engine/scene/Time.h"
#include "framework/core/screens/MenuManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/phases/ExitButton.h"
#include "game/stages/machine/MachineUpgradeManager.h"

using namespace engine;

namespace {
constexpr float c_SETTLE_DELAY = 0.1f;
/// The tutorial goes on to convert these coupons.
constexpr int c_LEAST_FIRST_INCOME = 10;
}  // namespace

void ArcadeMachinePlayingIncomeController::EnableHook()
{
    ArcadeMachine::OnEnter.Add(this, &ArcadeMachinePlayingIncomeController::enterArcadeMachine);
    ExitButton::OnClick.Add(this, &ArcadeMachinePlayingIncomeController::exitArcadeMachine);
}

void ArcadeMachinePlayingIncomeController::DisableHook()
{
    ArcadeMachine::OnEnter.Remove(this, &ArcadeMachinePlayingIncomeController::enterArcadeMachine);
    ExitButton::OnClick.Remove(this, &ArcadeMachinePlayingIncomeController::exitArcadeMachine);
}

void ArcadeMachinePlayingIncomeController::enterArcadeMachine(int /*i_MachineId*/)
{
    m_PlayTime = Time::Now();
    StopRoutine(m_IncomeCoroutine);
    m_IncomeCoroutine = StartRoutine(earn());
}

Routine ArcadeMachinePlayingIncomeController::earn()
{
    Income = 0;
    for (;;) {
        co_await Seconds(hall::Tuning().ArcadeMachine.AddIncomePeriod());
        Income = SaturatingAdd(*Income, MachineUpgradeManager::Instance()->GetCurrentMachineLevel());
    }
}

void ArcadeMachinePlayingIncomeController::stopIncome()
{
    StopRoutine(m_IncomeCoroutine);
    hall::Lasting(tween::DelayedCall(this, c_SETTLE_DELAY, &ArcadeMachinePlayingIncomeController::settleIncome));
}

void ArcadeMachinePlayingIncomeController::settleIncome()
{
    if (!IsIdlePlayingTutorialShown()) {
        IsIdlePlayingTutorialShown.Set(true);
        Income = std::max(*Income, c_LEAST_FIRST_INCOME);
    } else if (Time::Now() - m_PlayTime <= hall::Tuning().ArcadeMachine.ShowPopUpThreshold) {
        return OnClaimNotEnoughIncome(*Income);
    }
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_MachineExitPopUp");
}
