/*
 * Ties the shared stage HUD to the squads stage: button states and tutorial hands follow its line
 * count and income level, and a coroutine refreshes the income display.
 */
#include "game/stages/squads/Screen_Level1.h"

#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GamePlayVariablesEditor.h"
#include "game/stages/squads/Level1.h"

using namespace engine;

void Screen_Level1::EnableHook()
{
    // Set first, since the coroutine and both overrides read it.
    m_SquadsManager = GamePlayVariablesEditor::m_SquadsLevel();
    StartRoutine(updateText());
    StageScreen::EnableHook();
}

void Screen_Level1::updateStageButtons()
{
    const int incomeLevel = m_SquadsManager->IncomeLevel();
    offer(m_LineSquadButton, m_SquadsManager->IsFull());
    offer(m_IncomeButton, incomeLevel >= c_MAX_INCOME_LEVEL, incomeLevel > 0);
}

void Screen_Level1::checkTutorials()
{
    const auto* storage = sdk::StorageManager::Instance();
    const int lines = m_SquadsManager->LineCount();
    const bool isFirstMachine = storage->CurrentLevel() == 1;
    // Must precede the income tutorial below, which asks for the Normal state; without lines, only
    // the line button can get its hand of these two.
    if (lines == 0)
        m_IncomeButton->SetState(e_State::Disabled);

    m_LineSquadButton->SetTutorial(isFirstMachine && lines == 0);
    m_IncomeButton->SetTutorial(isFirstMachine && m_SquadsManager->IncomeLevel() == 0 &&
                                m_IncomeButton->State() == e_State::Normal);
    m_ConvertButton->SetTutorial(!storage->IsCouponsTutorialShown() && m_ConvertButton->IsAffordable());
    m_TapToSpeed->SetTutorial(lines == 1);
}

Routine Screen_Level1::updateText()
{
    for (;;) {
        // The wait comes first, so the display is first set a second after enabling.
        co_await Seconds(1);
        m_MoneyPerSecondDisplay->SetIncomePerSecond(static_cast<float>(m_SquadsManager->IncomePerSecond()));
    }
}
