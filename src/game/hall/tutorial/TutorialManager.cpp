#include "game/hall/tutorial/TutorialManager.h"

#include "game/hall/tutorial/TutorialSteps.h"
#include "game/hall/unlocks/UnlockManager.h"

void TutorialManager::ValidateHook()
{
    m_Steps = Owner()->GetAllInChildren<TutorialStep>();
}

void TutorialManager::EnableHook()
{
    TutorialStep::OnComplete.Add(this, &TutorialManager::onStepComplete);
    mendDamagedStep();
    initialize();
}

void TutorialManager::DisableHook()
{
    TutorialStep::OnComplete.Remove(this, &TutorialManager::onStepComplete);
}

void TutorialManager::mendDamagedStep()
{
    // Read as step 0, a damaged step would hold the customers back from a hall that is long past the first unlock.
    const bool isDamaged = engine::Prefs::Has(m_Step.Key) && engine::Prefs::GetInt(m_Step.Key, -1) < 0;
    const bool isPastFirstUnlock = UnlockManager::UnlockedAmount() > 0;
    if (isDamaged && isPastFirstUnlock)
        m_Step.Set(static_cast<int>(m_Steps.size()));
    // The first step waits for the first unlock, which a hall that has one will never make again.
    else if (Step() == 0 && isPastFirstUnlock)
        m_Step.Set(1);
}

void TutorialManager::initialize()
{
    for (TutorialStep* step : m_Steps)
        step->Owner()->SetActive(false);
    if (!IsTutorialComplete())
        m_Steps[Step()]->Owner()->SetActive(true);
}

void TutorialManager::onStepComplete()
{
    m_Step.Set(Step() + 1);
    initialize();
}
