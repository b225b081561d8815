/*
 * Keeps a squad's pooled lines and a count for each level in step: adding and removing go through
 * addLine and removeLine, which update both. Lines of one level are numbered from 0 as they come,
 * and that order sets their lag in the swing. Merging takes the highest orders away and then adds
 * one line of the next level.
 */
#include "game/stages/squads/Squad.h"

#include "framework/core/pool/PoolManager.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/squads/Level1.h"
#include "game/stages/squads/LineArc.h"

using namespace engine;

namespace {

int amountToMerge()
{
    return GameConfig::Instance()->GamePlay.m_AmountToMerge;
}

}  // namespace

Level1* Squad::SquadLevel() const
{
    return m_SquadLevel;
}

int Squad::GetLineCount(int i_Level) const
{
    const int* count = m_LinesByLevel.Find(i_Level);
    return count ? *count : 0;
}

void Squad::AddLine()
{
    if (const auto level = lowestMissingLevel())
        addLine(*level);
}

void Squad::CleanSquad()
{
    while (!m_LineList.empty())
        removeLine(m_LineList.front());
}

// Adds to the lines already present, so call CleanSquad first if they are to be replaced.
void Squad::LoadSquad(const SaveSquadsLevel::SquadData& i_Data)
{
    for (const auto& [level, count] : i_Data.LinesByLevel)
        for (int i = 0; i < count; ++i)
            addLine(level);
}

bool Squad::CanMergeLines(int i_Level) const
{
    return GetLineCount(i_Level) >= amountToMerge();
}

// With 3 to merge, a count of 2 gives 2, 3 gives -1 and 5 gives -3.
int Squad::GetPotential(int i_Level) const
{
    const int count = GetLineCount(i_Level);
    return count < amountToMerge() ? count : amountToMerge() - count - 1;
}

void Squad::MergeLines()
{
    if (canMergeLines())
        mergeLines();
}

// A level left with a count of 0 is missing too: with lines of levels 1 and 3, this gives 2.
std::optional<int> Squad::lowestMissingLevel() const
{
    for (int level = 1; level <= m_SquadLevel->LineTypeCount(); ++level)
        if (GetLineCount(level) == 0)
            return level;
    return {};
}

void Squad::addLine(int i_Level)
{
    addLine(*m_SquadLevel->GetLineType(i_Level));
}

void Squad::addLine(const LineArcSO& i_LineSO)
{
    SceneObject* object = sdk::PoolManager::Instance()->Dequeue(ePoolType::ArcLines, {}, {}, {}, Owner());
    object->SetLocalPosition(c_LINE_POSITION);
    object->SetLocalScale(c_LINE_SCALE);

    // Read before the count is raised, so that the first line of a level gets order 0.
    const int order = GetLineCount(i_LineSO.Level);
    m_LinesByLevel.Set(i_LineSO.Level, order + 1);
    m_LineList.emplace_back(object->Get<LineArc>())
        ->Initialize(this, &i_LineSO, m_SquadLevel->LineLength(i_LineSO.Level), order);
}

void Squad::removeLine(LineArc* i_Line)
{
    std::erase(m_LineList, i_Line);
    // The level is read before OnQueue, which clears the line type.
    --m_LinesByLevel.At(i_Line->LineType()->Level);
    i_Line->OnQueue();
    sdk::PoolManager::Instance()->Queue(ePoolType::ArcLines, i_Line->Owner());
}

void Squad::removeLines(int i_Level, int i_DeleteAmount)
{
    const int kept = GetLineCount(i_Level) - i_DeleteAmount;
    if (kept < 0)
        return;
    // Walks a copy, since removeLine erases from the list. Of 5 lines with 3 to delete, kept is 2
    // and orders 2 to 4 go, which leaves 0 and 1 without a gap.
    for (LineArc* line : std::vector(m_LineList))
        if (line->LineType()->Level == i_Level && line->Order() >= kept)
            removeLine(line);
}

bool Squad::canMergeLines() const
{
    return std::ranges::any_of(m_LinesByLevel, [this](const auto& i_Entry) { return CanMergeLines(i_Entry.first); });
}

void Squad::mergeLines()
{
    // Stops short of the top level, which has no next one. Only one merge is made in a call, even
    // if several levels have enough.
    for (int level = 1; level < m_SquadLevel->LineTypeCount(); ++level)
        if (CanMergeLines(level))
            return mergeLines(level);
}

void Squad::mergeLines(int i_LineLevel)
{
    removeLines(i_LineLevel, amountToMerge());
    addLine(i_LineLevel + 1);
}
