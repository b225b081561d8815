/*
 * Adds to the stage screen what the line stages share: the offers of lines and income, tutorial
 * hints that stay off, and the display of the total income.
 */
#include "game/stages/shop/LineStageScreen.h"

#include "framework/core/storage/StorageManager.h"

void LineStageScreen::EnableHook()
{
    // Subscribed before the base enable, so that an income change raised during it is displayed
    // too.
    totalIncomeChanged().Add(this, &LineStageScreen::onTotalIncomeChanged);
    StageScreen::EnableHook();
}

void LineStageScreen::DisableHook()
{
    totalIncomeChanged().Remove(this, &LineStageScreen::onTotalIncomeChanged);
    StageScreen::DisableHook();
}

void LineStageScreen::updateStageButtons()
{
    offer(m_AddLineButton, isStageFull());
    // Level 19 can still be raised; from 20 on the button is completed.
    offer(m_AddIncomeButton, sdk::StorageManager::Instance()->GetCurentIncomeLevel() >= c_MAX_INCOME_LEVEL);
}

void LineStageScreen::checkTutorials()
{
    m_AddLineButton->SetTutorial(false);
    m_AddIncomeButton->SetTutorial(false);
    m_ConvertButton->SetTutorial(false);
    m_TapToSpeed->SetTutorial(false);
}

void LineStageScreen::onTotalIncomeChanged(int i_Income)
{
    m_MoneyPerSecondDisplay->SetIncomePerSecond(static_cast<float>(i_Income));
}
