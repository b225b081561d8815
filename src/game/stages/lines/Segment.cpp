/*
 * Moves lines between a shared pool and this segment. A line's index in the list is its level,
 * which is why takeLine appends and only a full clear removes.
 */
#include "game/stages/lines/Segment.h"

#include "framework/core/pool/PoolManager.h"

using namespace engine;

namespace Project {

void SegmentBase::ValidateHook()
{
    m_LinesParent = Owner()->FindDescendant("Lines");
}

LineBase* SegmentBase::LineInPlay(int i_Level) const
{
    // A listed line may already be back in the pool, so its parent decides. Level -1 gives null.
    LineBase* line = i_Level >= 0 && i_Level < LineAmount() ? m_Lines[i_Level].Get() : nullptr;
    return line && line->Owner()->Parent() == m_LinesParent ? line : nullptr;
}

void SegmentBase::Initialize()
{
    Owner()->SetActive(m_Id == 0);
    removeAllLines();
}

void SegmentBase::removeAllLines()
{
    // The list is emptied before the first line is queued.
    for (LineBase* line : std::exchange(m_Lines, {}))
        if (line)
            sdk::PoolManager::Instance()->Queue(m_LinePool, line->Owner());
}

LineBase* SegmentBase::takeLine()
{
    Owner()->SetActive(true);
    SceneObject* object = sdk::PoolManager::Instance()->Dequeue(m_LinePool);
    object->SetParent(m_LinesParent);
    object->SetLocalPosition(c_ZERO);
    object->SetLocalRotation(c_IDENTITY);
    return m_Lines.emplace_back(object->Get<LineBase>());
}

}  // namespace Project
