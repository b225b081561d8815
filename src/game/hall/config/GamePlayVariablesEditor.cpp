/*
 * Prices lines and income levels for the squads stage, and fills in the stage tables once they are
 * loaded. The Current functions read the live stage and pass its state to the plain price
 * functions, which depend only on their arguments and the tuned fields. Arithmetic saturates
 * instead of wrapping.
 */
#include "game/hall/config/GamePlayVariablesEditor.h"

#include "engine/base/Numbers.h"
#include "game/stages/LevelManager.h"
#include "game/stages/pendulums/Level2.h"
#include "game/stages/squads/Level1.h"

using namespace engine;

namespace {

constexpr int c_FULL_STAGE_LINE_PRICE = 500'000;
constexpr float c_LINE_PRICE_GROWTH = 0.8f;

}  // namespace

Level1* GamePlayVariablesEditor::m_SquadsLevel()
{
    // The leading :: is needed because the members Level1 and Level2 hide the classes of the same
    // names.
    const Ref<Level>* stage = LevelManager::Instance()->Levels().Find(::Level1::k_Name);
    return stage ? dynamic_cast<::Level1*>(stage->Get()) : nullptr;
}

Level2* GamePlayVariablesEditor::m_CircleLevel()
{
    return dynamic_cast<::Level2*>(LevelManager::Instance()->CurrentLevel());
}

int GamePlayVariablesEditor::CurrentLineOrQuadPrice() const
{
    const ::Level1* stage = m_SquadsLevel();
    return LineOrQuadPrice(stage->GetTotalLineCount(), stage->IsFull());
}

int GamePlayVariablesEditor::CurrentIncomePrice() const
{
    return IncomePrice(m_SquadsLevel()->IncomeLevel());
}

int GamePlayVariablesEditor::LineOrQuadPrice(int i_LineCount, bool i_IsFull) const
{
    if (i_IsFull)
        return c_FULL_STAGE_LINE_PRICE;
    const auto squared = static_cast<float>(SaturatingMultiply(i_LineCount, i_LineCount));
    // With 3 lines and a base price of 2: (9 * 0.8 + 1) * 2 = 16.4, so 16. With no lines the base
    // price remains.
    return FloorToInt((squared * c_LINE_PRICE_GROWTH + 1) * static_cast<float>(m_AddLinePrice));
}

int GamePlayVariablesEditor::IncomePrice(int i_IncomeLevel) const
{
    // Rises by odd multiples: at 200, level 0 costs 200 and level 3 costs 1400.
    return SaturatingMultiply(m_IncomeLevelPrice, Saturate(2 * int64_t{i_IncomeLevel} + 1));
}

void GamePlayVariablesEditor::CompleteLineTables()
{
    // generate is hidden in derived tables, not virtual, so the parameter must keep each table's
    // own type.
    const auto complete = [](auto& io_Table) {
        if (io_Table.Data.empty())
            io_Table.generate();
    };
    complete(Level2.Data);
    complete(Level4.Data);
    complete(Level5.Data);
    complete(Level6.Data);
    // Paths depend on the box, so they are worked out even for listed logos.
    for (auto& logo : Level3.Data.Data)
        logo.generate(Level3.Data.Width, Level3.Data.Height);
}
