#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/Stored.h"

class TutorialStep;

/// Shows the stored one of the steps below its object, and moves on when that is done.
class TutorialManager final : public sdk::Singleton<TutorialManager> {
public:
    int Step() const { return std::max(m_Step(), 0); }
    bool IsTutorialComplete() const { return Step() >= std::ssize(m_Steps); }

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    /// A stored step of the wrong type or below zero counts as the tutorial done once the hall has unlocked anything.
    void mendDamagedStep();
    void initialize();
    void onStepComplete();

    const sdk::Stored<int> m_Step{"TutorialStep"};
    std::vector<engine::Ref<TutorialStep>> m_Steps;
};
