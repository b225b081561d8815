/*
 * Runs one step in a fixed order: place changed colliders, let the library simulate, place again,
 * then look for overlaps and report. `placeQueued` empties the queue and lists what it placed in
 * `m_Moved`, from which `findOverlaps` works.
 */
#include "engine/physics/Space.h"

#include "engine/physics/LayerTable.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool Space::MayTrigger(const ColliderBase& i_A, const ColliderBase& i_B)
{
    // Scenery has no body, so the comparison rules out two pieces of it as well as two parts of one body.
    return (i_A.m_IsTrigger || i_B.m_IsTrigger) && i_A.m_BodyObject.Get() != i_B.m_BodyObject.Get() &&
           LayerTable::Meet(i_A.Owner()->Layer(), i_B.Owner()->Layer());
}

void Space::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Physics)
        return;
    placeQueued();
    simulate(m_Collisions);
    // Colliders queued during the simulation are placed now, so that overlaps are tested at the
    // poses after the step.
    placeQueued();
    findOverlaps();
    m_Overlaps.ReportOverlaps();
    m_Collisions.ReportCollisions();
}

void Space::Queue(ColliderBase& io_Collider)
{
    if (!std::exchange(io_Collider.m_IsQueued, true))
        m_Queue.emplace_back(&io_Collider);
}

void Space::placeQueued()
{
    for (ColliderBase* collider : m_Queue) {
        if (!collider)
            continue;
        // Cleared even for a collider that is not live, which could otherwise never be queued
        // again.
        collider->m_IsQueued = false;
        if (!collider->IsLive())
            continue;
        if (std::exchange(collider->m_NeedsInserting, false)) {
            collider->m_Presence->Remove();
            collider->m_BodyObject = collider->m_Presence->Insert();
        } else {
            collider->m_Presence->Follow();
        }
        // A collider placed both before and after the simulation is listed, and searched round,
        // only once.
        if (!std::exchange(collider->m_HasMoved, true))
            m_Moved.push_back(collider);
    }
    m_Queue.clear();
}

void Space::findOverlaps()
{
    // What was found round colliders that lie still is kept; the loop searches again for the
    // others.
    m_Overlaps.KeepUnmoved();
    for (ColliderBase* collider : m_Moved) {
        collider->m_Presence->FindOverlaps();
        collider->m_HasMoved = false;
    }
    m_Moved.clear();
}

}  // namespace engine
