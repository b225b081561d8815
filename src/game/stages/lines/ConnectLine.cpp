/*
 * Draws links between line tips and keeps one for each pair of neighbours. The ring controller
 * goes round the segments at one level, when the game's level loads and when a line is announced,
 * and spawns a link where both lines are in play and none joins them yet. The links come from a
 * pool, and removeAllLinks gives them back.
 */
#include "game/stages/lines/ConnectLine.h"

#include "engine/render/LineRenderer.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/pool/PoolManager.h"
#include "game/stages/lines/LineStage.h"
#include "game/stages/lines/Segment.h"

using namespace engine;

namespace Project {

void ConnectLineBase::Initialize(LineBase* i_Line1, LineBase* i_Line2)
{
    m_Line1 = i_Line1;
    m_Line2 = i_Line2;
    // The alpha is read back from the renderer, so a pooled link keeps its own opacity however
    // often it is reused.
    m_LineRenderer->SetStartColor(i_Line1->Data().Color().WithAlpha(m_LineRenderer->StartColor().a));
    m_LineRenderer->SetEndColor(i_Line2->Data().Color().WithAlpha(m_LineRenderer->EndColor().a));
}

void ConnectLineBase::follow()
{
    // With either end missing, the link stays where it was last drawn.
    if (!m_Line1 || !m_Line2)
        return;
    m_LineRenderer->SetPosition(0, m_Line1->CirclePosition());
    m_LineRenderer->SetPosition(1, m_Line2->CirclePosition());
}

void ConnectLineControllerBase::ValidateHook()
{
    m_Level = Get<LineStage>();
}

void ConnectLineControllerBase::spawnConnectLine(LineBase* i_Line1, LineBase* i_Line2)
{
    if (!i_Line1 || !i_Line2)
        return;
    // Under the stage, or it would go on showing in the hall.
    SceneObject* object = sdk::PoolManager::Instance()->Dequeue(m_Pool, {}, {}, {}, Owner());
    m_Lines.emplace_back(object->Get<ConnectLineBase>())->Initialize(i_Line1, i_Line2);
}

bool ConnectLineControllerBase::isConnectionExist(const LineBase* i_Line1, const LineBase* i_Line2) const
{
    // A link counts in both directions, so the order of the two lines does not matter.
    return std::ranges::any_of(m_Lines, [&](const ConnectLineBase* i_Link) {
        return (i_Link->Line1() == i_Line1 && i_Link->Line2() == i_Line2) ||
               (i_Link->Line1() == i_Line2 && i_Link->Line2() == i_Line1);
    });
}

void ConnectLineControllerBase::removeAllLinks()
{
    for (const ConnectLineBase* link : std::exchange(m_Lines, {}))
        sdk::PoolManager::Instance()->Queue(m_Pool, link->Owner());
}

void RingConnectLineController::EnableHook()
{
    sdk::GameManager::OnLevelLoaded.Add(this, &RingConnectLineController::onLevelLoaded);
    m_Level->Channels().OnLineAddedHolder.Add(this, &RingConnectLineController::onCircleAdded);
}

void RingConnectLineController::DisableHook()
{
    sdk::GameManager::OnLevelLoaded.Remove(this, &RingConnectLineController::onLevelLoaded);
    m_Level->Channels().OnLineAddedHolder.Remove(this, &RingConnectLineController::onCircleAdded);
}

void RingConnectLineController::onLevelLoaded()
{
    // Old links go first: one that still refers to a reused line could pass for a connection and
    // block the new link.
    removeAllLinks();
    for (int level = 0; level < m_Level->LineLevelCount(); ++level)
        connectCirclesWithSameLevel(level);
}

void RingConnectLineController::onCircleAdded(LineBase* i_Line)
{
    connectCirclesWithSameLevel(i_Line->Data().Level());
}

void RingConnectLineController::connectCirclesWithSameLevel(int i_Level)
{
    const auto& segments = m_Level->Segments();
    for (size_t index = 0; index < segments.size(); ++index) {
        LineBase* from = segments[index]->LineInPlay(i_Level);
        // The modulo closes the ring: of four segments, index 3 links to 0. A null on either side
        // is skipped by spawnConnectLine, so the ring can stand open until its last line is
        // bought.
        LineBase* to = segments[(index + 1) % segments.size()]->LineInPlay(i_Level);
        if (!isConnectionExist(from, to))
            spawnConnectLine(from, to);
    }
}

}  // namespace Project
