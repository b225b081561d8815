/*
 * Adds up income in a routine while a machine is played, mirrors the total in storage, and settles
 * it after the exit click. A short stay is settled by OnClaimNotEnoughIncome and a longer one
 * through the pop-up, and either claim event clears the stored amount. Whatever is still stored at
 * the next start goes out through OnClaimLeftIncome, with the machine noted on entry.
 */
#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"

#include "engine/scene/Time.h"
#include "framework/core/screens/MenuManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/machines/ArcadeMachine.h"
#include "game/hall/phases/ExitButton.h"
#include "game/stages/machine/MachineUpgradeManager.h"
#include "game/stages/screens/Screen_LevelCompleted.h"
#include "game/stages/screens/Screen_MachineExitPopUp.h"

using namespace engine;

namespace {
constexpr float c_SETTLE_DELAY = 0.1f;
/// The tutorial goes on to convert these coupons.
constexpr int c_LEAST_FIRST_INCOME = 10;
/// More than any stay earns: a larger stored amount was never earned, and is not paid.
constexpr int c_MOST_UNCLAIMED = 1'000'000;
/// Once the hall's machines listen.
constexpr float c_UNCLAIMED_DELAY = 0.5f;
}  // namespace

void ArcadeMachinePlayingIncomeController::EnableHook()
{
    ArcadeMachine::OnEnter.Add(this, &ArcadeMachinePlayingIncomeController::enterArcadeMachine);
    ExitButton::OnClick.Add(this, &ArcadeMachinePlayingIncomeController::exitArcadeMachine);
    OnClaimNotEnoughIncome.Add(this, &ArcadeMachinePlayingIncomeController::forgetIncome);
    Screen_MachineExitPopUp::OnClaimIncome.Add(this, &ArcadeMachinePlayingIncomeController::forgetIncome);
}

void ArcadeMachinePlayingIncomeController::DisableHook()
{
    ArcadeMachine::OnEnter.Remove(this, &ArcadeMachinePlayingIncomeController::enterArcadeMachine);
    ExitButton::OnClick.Remove(this, &ArcadeMachinePlayingIncomeController::exitArcadeMachine);
    OnClaimNotEnoughIncome.Remove(this, &ArcadeMachinePlayingIncomeController::forgetIncome);
    Screen_MachineExitPopUp::OnClaimIncome.Remove(this, &ArcadeMachinePlayingIncomeController::forgetIncome);
}

void ArcadeMachinePlayingIncomeController::StartHook()
{
    Screen_LevelCompleted::PayUnclaimedReward();
    // Amounts out of range pass this test too, so that payUnclaimed clears them.
    if (Unclaimed() != 0)
        hall::Lasting(tween::DelayedCall(this, c_UNCLAIMED_DELAY, &ArcadeMachinePlayingIncomeController::payUnclaimed));
}

void ArcadeMachinePlayingIncomeController::payUnclaimed()
{
    const int amount = Unclaimed();
    // The game starts in no machine, so the stay's own is named: a damaged one reads as the nearest.
    const int machines = static_cast<int>(std::ssize(hall::Tuning().ArcadeMachine.DefaultIncome));
    // With 5 machines, a stored id of 9 becomes 4 and -2 becomes 0.
    if (amount > 0 && amount <= c_MOST_UNCLAIMED)
        OnClaimLeftIncome(std::clamp(UnclaimedMachine(), 0, machines - 1), amount);
    Unclaimed.Set(0);
}

void ArcadeMachinePlayingIncomeController::enterArcadeMachine(int i_MachineId)
{
    m_PlayTime = Time::Now();
    UnclaimedMachine.Set(i_MachineId);
    // Without this, a second entry would leave two routines adding to Income.
    StopRoutine(m_IncomeCoroutine);
    m_IncomeCoroutine = StartRoutine(earn());
}

Routine ArcadeMachinePlayingIncomeController::earn()
{
    Income = 0;
    for (;;) {
        co_await Seconds(hall::Tuning().ArcadeMachine.AddIncomePeriod());
        // At level 3 the total runs 3, 6, 9. The level is read anew each period, so an upgrade
        // counts from the next step, and the sum stops at the limit of int instead of overflowing.
        Income = SaturatingAdd(*Income, MachineUpgradeManager::Instance()->GetCurrentMachineLevel());
        // Storing at each step means that a game ended mid-stay loses only the period under way.
        Unclaimed.Set(*Income);
    }
}

void ArcadeMachinePlayingIncomeController::stopIncome()
{
    // Counting stops before the delay, so the total stays as it was at the click. The delay still
    // adds to the length of stay that settleIncome measures.
    StopRoutine(m_IncomeCoroutine);
    hall::Lasting(tween::DelayedCall(this, c_SETTLE_DELAY, &ArcadeMachinePlayingIncomeController::settleIncome));
}

void ArcadeMachinePlayingIncomeController::settleIncome()
{
    // The first stay settled gets the pop-up however short it was, and at least 10 coupons: 4
    // becomes 10, while 25 stays 25. The raised amount is stored as well, so a restart before the
    // claim pays the same.
    if (!IsIdlePlayingTutorialShown()) {
        IsIdlePlayingTutorialShown.Set(true);
        Income = std::max(*Income, c_LEAST_FIRST_INCOME);
        Unclaimed.Set(*Income);
    } else if (Time::Now() - m_PlayTime <= hall::Tuning().ArcadeMachine.ShowPopUpThreshold) {
        // A stay of exactly the threshold still counts as short.
        return OnClaimNotEnoughIncome(*Income);
    }
    sdk::MenuManager::Instance()->OpenMenuScreen("Screen_MachineExitPopUp");
}
