/*
 * Connects the shop's buttons to the squads stage: prices come from the game's tuning variables,
 * and a grant is passed on to the stage. Each button that needs the stage looks it up on enabling,
 * before the base hook runs.
 */
#include "game/stages/squads/SquadsButtons.h"

#include "framework/core/screens/MenuManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/config/GamePlayVariablesEditor.h"
#include "game/stages/squads/Level1.h"

int LineQuadButton::Price() const
{
    return m_GamePlayVariables().CurrentLineOrQuadPrice();
}

void LineQuadButton::setRefs()
{
    PricedButton::setRefs();
    m_TitleTexts = {Owner(), StateTexts::Title};
}

void LineQuadButton::EnableHook()
{
    m_SquadsLevel = GamePlayVariablesEditor::m_SquadsLevel();
    PricedButton::EnableHook();
}

void LineQuadButton::grant()
{
    m_SquadsLevel->AddLineOrQuad();
}

// The stage may have filled up since the offer was made, so room is checked again before anything
// is granted.
void LineQuadButton::onRVSuccess()
{
    if (m_SquadsLevel->CanAddSomething())
        PricedButton::onRVSuccess();
}

void LineQuadButton::setFunctionality()
{
    // A line goes before a squad, the order in which AddLineOrQuad fills the stage. When neither
    // fits, the old title stays.
    if (m_SquadsLevel->CanAddLine())
        setTitle("ADD \n LINE");
    else if (m_SquadsLevel->CanAddSquad())
        setTitle("ADD \n SQUAD");
    setPrice(Price());
}

int IncomeButton::Price() const
{
    return m_GamePlayVariables().CurrentIncomePrice();
}

void IncomeButton::EnableHook()
{
    m_SquadsLevel = GamePlayVariablesEditor::m_SquadsLevel();
    PricedButton::EnableHook();
}

void IncomeButton::grant()
{
    m_SquadsLevel->IncreaseIncome();
}

int SquadsNextLevelButton::Price() const
{
    return m_GamePlayVariables().m_SquadNextLevelPrice;
}

void SquadsNextLevelButton::EnableHook()
{
    m_SquadsLevel = GamePlayVariablesEditor::m_SquadsLevel();
    CompleteStageButton::EnableHook();
}

void SquadsNextLevelButton::grant()
{
    // The base's grant runs while the screen is still open; closing comes last.
    CompleteStageButton::grant();
    sdk::MenuManager::Instance()->CloseMenuScreen(Level1::k_Screen);
}

void Project::Level1Namespace::ConvertButton::countPurchase()
{
    // Screen_Level1 reads this flag and stops pointing its tutorial hand at the button. Later
    // sales set it again without effect.
    m_StorageManager()->IsCouponsTutorialShown.Set(true);
    ConvertButtonOf::countPurchase();
}
