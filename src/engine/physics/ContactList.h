#pragma once

#include "engine/physics/ColliderBase.h"

#include <vector>

namespace engine {

enum class eContact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

/// Calls the hook for that contact, if the component has one.
template <class AnyCollider>
void CallContactHook(Component& i_Listener, eContact i_Contact, AnyCollider& i_Other)
{
    if (i_Contact == eContact::CollisionEnter) {
        if (auto* hooks = dynamic_cast<BasicCollisionHooks<AnyCollider>*>(&i_Listener))
            hooks->CollisionEnterHook(i_Other);
    } else if (auto* hooks = dynamic_cast<BasicTriggerHooks<AnyCollider>*>(&i_Listener)) {
        if (i_Contact == eContact::TriggerEnter)
            hooks->TriggerEnterHook(i_Other);
        else if (i_Contact == eContact::TriggerStay)
            hooks->TriggerStayHook(i_Other);
        else
            hooks->TriggerExitHook(i_Other);
    }
}

/// The pairs of colliders found in this step and in the last, whose difference makes the hooks. They are reported in
/// the order in which the colliders were made, whatever order they were found in.
class ContactList {
public:
    /// A pair may be added more than once.
    void Add(ColliderBase& i_A, ColliderBase& i_B);
    /// Adds the last step's pairs in which neither collider has moved.
    void KeepUnmoved();

    // Each of these ends the step.
    void ReportOverlaps();
    void ReportCollisions();

private:
    struct Side {
        Ref<ColliderBase> Collider;
        uint32_t Life;

        bool IsCurrent() const { return Collider && Collider->m_Life == Life; }
    };

    struct Pair {
        std::pair<int, int> Key;
        Side First;
        Side Second;

        bool IsCurrent() const { return First.IsCurrent() && Second.IsCurrent(); }
        bool IsIn(const std::vector<Pair>& i_Sorted) const;
    };

    void prepare();
    void finish();
    static void report(const Pair& i_Pair, eContact i_Contact);
    static void tellObject(SceneObject* i_Object, eContact i_Contact, ColliderBase& i_Other);

    std::vector<Pair> m_Now;
    std::vector<Pair> m_Before;
};

}  // namespace engine
