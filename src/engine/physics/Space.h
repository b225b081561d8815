#pragma once

#include "engine/physics/ContactList.h"
#include "engine/scene/Services.h"

namespace engine {

/// A physics step, the same in 3D and in 2D. The libraries move the bodies; overlaps are looked for here, and only
/// round the colliders that have changed, so that what lies still costs nothing.
class Space : public System {
public:
    static bool MayTrigger(const ColliderBase& i_A, const ColliderBase& i_B);

    void Run(ePhase i_Phase) override;

    /// The collider is brought up to date in the next step.
    void Queue(ColliderBase& io_Collider);
    void AddOverlap(ColliderBase& i_A, ColliderBase& i_B) { m_Overlaps.Add(i_A, i_B); }

private:
    /// Moves the bodies' objects on by one step, and lists the solids that touch.
    virtual void simulate(ContactList& o_Collisions) = 0;

    void placeQueued();
    void findOverlaps();

    std::vector<Ref<ColliderBase>> m_Queue;
    std::vector<ColliderBase*> m_Moved;
    ContactList m_Overlaps;
    ContactList m_Collisions;
};

}  // namespace engine
