/*
 * Compares this step's pairs of colliders with the last step's and calls the contact hooks for the
 * difference. Add and KeepUnmoved fill m_Now, then one report sorts it, calls the hooks and makes
 * it the next step's m_Before.
 */
#include "engine/physics/ContactList.h"

#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool ContactList::Pair::IsIn(const std::vector<Pair>& i_Sorted) const
{
    // Needs a list sorted by key: prepare() sorts m_Now, and m_Before was sorted a step ago.
    return std::ranges::binary_search(i_Sorted, Key, {}, &Pair::Key);
}

void ContactList::Add(ColliderBase& i_A, ColliderBase& i_B)
{
    // The lower id goes first, so 7 with 3 and 3 with 7 both get the key {3, 7}.
    if (i_B.InstanceId() < i_A.InstanceId())
        Add(i_B, i_A);
    else
        m_Now.push_back({{i_A.InstanceId(), i_B.InstanceId()}, {&i_A, i_A.m_Life}, {&i_B, i_B.m_Life}});
}

void ContactList::KeepUnmoved()
{
    for (const Pair& pair : m_Before)
        if (pair.IsCurrent() && !pair.First.Collider->m_HasMoved && !pair.Second.Collider->m_HasMoved)
            m_Now.push_back(pair);
}

void ContactList::ReportOverlaps()
{
    prepare();
    for (const Pair& pair : m_Before)
        if (!pair.IsIn(m_Now))
            report(pair, eContact::TriggerExit);
    for (const Pair& pair : m_Now)
        report(pair, pair.IsIn(m_Before) ? eContact::TriggerStay : eContact::TriggerEnter);
    finish();
}

void ContactList::ReportCollisions()
{
    prepare();
    for (const Pair& pair : m_Now)
        if (!pair.IsIn(m_Before))
            report(pair, eContact::CollisionEnter);
    finish();
}

void ContactList::prepare()
{
    // Pairs with a disabled or destroyed collider go first, so they cause no exit, and a collider
    // enabled again enters anew.
    std::erase_if(m_Before, std::not_fn(&Pair::IsCurrent));
    std::ranges::sort(m_Now, {}, &Pair::Key);
    m_Now.erase(std::ranges::unique(m_Now, {}, &Pair::Key).begin(), m_Now.end());
}

void ContactList::finish()
{
    std::swap(m_Now, m_Before);
    m_Now.clear();
}

void ContactList::report(const Pair& i_Pair, eContact i_Contact)
{
    // An earlier pair's hook may have ended this one. Once begun, both sides hear, whatever the first one does.
    if (!i_Pair.IsCurrent())
        return;
    ColliderBase* first = i_Pair.First.Collider;
    ColliderBase* second = i_Pair.Second.Collider;
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        tellObject(own->Owner(), i_Contact, *other);
        // A body on the collider's own object is not told twice; for scenery the null object is
        // skipped in tellObject().
        if (own->m_BodyObject != own->Owner())
            tellObject(own->m_BodyObject, i_Contact, *other);
    }
}

void ContactList::tellObject(SceneObject* i_Object, eContact i_Contact, ColliderBase& i_Other)
{
    // By index: a hook may add components.
    for (size_t i = 0; i_Object && i < i_Object->Components().size(); ++i)
        if (Component& listener = *i_Object->Components()[i]; listener.IsLive())
            Guarded([&] { i_Other.introduce(listener, i_Contact); });
}

}  // namespace engine
