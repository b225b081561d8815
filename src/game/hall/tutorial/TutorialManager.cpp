#include "game/hall/tutorial/TutorialManager.h"

#include "game/hall/tutorial/TutorialSteps.h"

void TutorialManager::ValidateHook()
{
    m_Steps = Owner()->GetAllInChildren<TutorialStep>();
}

void TutorialManager::EnableHook()
{
    TutorialStep::OnComplete.Add(this, &TutorialManager::onStepComplete);
    initialize();
}

void TutorialManager::DisableHook()
{
    TutorialStep::OnComplete.Remove(this, &TutorialManager::onStepComplete);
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
