#pragma once

#include "engine/scene/Component.h"
#include "framework/core/storage/Stored.h"

/// Counts what a machine earns while the player is inside, and settles it on the way out. It must stay active in both
/// phases. What is earned is also stored until it is paid, and a game that ended before then pays it at its start,
/// together with the reward of a completed stage that was left unclaimed.
class ArcadeMachinePlayingIncomeController final : public engine::Component {
public:
    /// Pays a short stay without the pop-up. Carries the coupons.
    static inline engine::StaticEvent<int> OnClaimNotEnoughIncome;
    /// Pays, as the hall starts, what a stay earned in a game that ended before it was claimed. Carries the machine
    /// of that stay and the coupons.
    static inline engine::StaticEvent<int, int> OnClaimLeftIncome;
    /// Earned during this stay or, in the hall, the last one.
    static inline engine::PerRun<int> Income{0};

private:
    void EnableHook() override;
    void DisableHook() override;
    void StartHook() override;

    void enterArcadeMachine(int i_MachineId);
    void exitArcadeMachine() { stopIncome(); }
    engine::Routine earn();
    void stopIncome();
    void settleIncome();
    void payUnclaimed();
    void forgetIncome(int /*i_Paid*/) { Unclaimed.Set(0); }

    const MirvaneSDKSlim::Stored<bool> IsIdlePlayingTutorialShown{"IsIdlePlayingTutorialShown"};
    const MirvaneSDKSlim::Stored<int> Unclaimed{"UnclaimedPlayingIncome"};
    const MirvaneSDKSlim::Stored<int> UnclaimedMachine{"UnclaimedPlayingMachine"};
    double m_PlayTime = 0;  ///< The game time of the entry.
    engine::RoutineHandle m_IncomeCoroutine;
};
