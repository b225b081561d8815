/*
 * Keeps the tree of objects and the activity of each node in step with its flags and its parent.
 * m_IsActive is a cached answer and shouldBeActive the rule; whatever changes an input of that
 * rule calls refreshActivation, which updates the subtree and then lets the affected components
 * settle. Objects under construction are held inactive until release. Destruction runs the hooks
 * at once but leaves the memory to the scheduler until the frame ends.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <span>

namespace engine {
namespace {

PerRun<uint64_t> s_TreeVersion;

}  // namespace

SceneObject* SceneObject::Create(std::string i_Name)
{
    return Scenes::Root()->AddChild(std::move(i_Name));
}

SceneObject* SceneObject::AddChild(std::string i_Name, const Vec3& i_LocalPosition)
{
    auto* child = new SceneObject(std::move(i_Name));
    child->m_Layer = m_Layer;
    // Copied without any hooks, since the child has no components yet.
    child->m_IsActive = m_IsActive;
    child->SetLocalPosition(i_LocalPosition);
    child->Attach(this);
    changeTree();
    return child;
}

SceneObject::~SceneObject()
{
    while (!m_Components.empty())
        m_Components.pop_back();
    for (SceneObject* child : Children())
        delete child;
}

void SceneObject::Destroy()
{
    Scheduler::Get().AtEndOfFrame({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyNow()
{
    // With this flag set shouldBeActive is false, so the refresh below switches the whole subtree
    // off before any destroy hook runs. It also makes a second call, such as from two Destroy
    // calls in one frame, do nothing.
    if (std::exchange(m_IsDying, true))
        return;
    refreshActivation();
    for (Component* component : subtreeComponents())
        component->runDestroyHook();

    // Only now, so that the destroy hooks still find the parent. The parent must let go before
    // Bury takes ownership, or the object would have two owners.
    Attach(nullptr);
    changeTree();
    // Descendants stay attached and are freed along with this object. Marked as dying, they can no
    // longer be moved out by SetParent.
    ForEachObject(eSearch::All, [](SceneObject& i_Object) {
        i_Object.m_IsDying = true;
        i_Object.Expire();
        for (const auto& component : i_Object.m_Components)
            component->Expire();
    });
    Scheduler::Get().Bury(std::unique_ptr<Object>(this));
}

void SceneObject::KeepAcrossScenes()
{
    SetParent(Scenes::PersistentRoot());
}

std::string SceneObject::Path() const
{
    std::string path = m_Name;
    // The two topmost levels are the world and a scene's root.
    for (const SceneObject* above = Parent(); above && above->Parent() && above->Parent()->Parent();
         above = above->Parent())
        path = above->m_Name + '/' + path;
    return path;
}

void SceneObject::SetActive(bool i_IsActive)
{
    m_IsActiveSelf = i_IsActive;
    refreshActivation();
}

void SceneObject::SetParent(SceneObject* i_Parent, eKeep i_Keep)
{
    SceneObject* parent = i_Parent ? i_Parent : Scenes::Root();
    if (parent == Parent() || m_IsDying)
        return;
    Require(!parent->IsWithin(this), "an object cannot become a child of itself or of its descendants");

    // Read before Attach, as the world pose depends on the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Attach(parent);
    changeTree();
    if (i_Keep == eKeep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent->WorldScale();
        // Taken axis by axis: a world scale of 2 under a parent scale of 4 becomes 0.5. Where the
        // parent's scale is 0 the division has no use, and the local scale stays.
        SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, c_ZERO)));
    }
    // By index, since a hook may add components and so move the vector's storage.
    for (size_t i = 0; i < m_Components.size(); ++i)
        Guarded([&] { m_Components[i]->ParentChangedHook(); });
    refreshActivation();
}

uint64_t SceneObject::TreeVersion()
{
    return s_TreeVersion;
}

void SceneObject::changeTree()
{
    ++*s_TreeVersion;
}

int SceneObject::SiblingIndex() const
{
    if (!Parent())
        return 0;
    const auto& siblings = Parent()->Children();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

bool SceneObject::IsWithin(const SceneObject* i_Ancestor) const
{
    return this == i_Ancestor || (Parent() && Parent()->IsWithin(i_Ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view i_Path) const
{
    const size_t slash = i_Path.find('/');
    // Only the first child of that name is followed: for "Arm/Hand", a Hand under a second Arm is
    // not found.
    const auto child = std::ranges::find(Children(), i_Path.substr(0, slash), &SceneObject::m_Name);
    if (child == Children().end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(i_Path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view i_Name) const
{
    for (SceneObject* child : Children())
        if (SceneObject* found = child->m_Name == i_Name ? child : child->FindDescendant(i_Name))
            return found;
    return nullptr;
}

SceneObject* SceneObject::addHeldChild(std::string i_Name)
{
    SceneObject* child = AddChild(std::move(i_Name));
    child->m_IsHeld = true;
    // AddChild copied the parent's activity, which a held object must not have yet.
    child->m_IsActive = false;
    return child;
}

void SceneObject::release()
{
    // Inside something still held, validation is left to the outer release, which covers this
    // subtree too.
    if (!Parent()->isHeld()) {
        // A validation hook may add components, which want validating too.
        for (bool isDone = false; !isDone;) {
            isDone = true;
            // Collected anew on each pass to include what the last one added; adopt does not
            // validate while the object is held. The loop ends after a pass in which no validate
            // returned true.
            for (Component* component : subtreeComponents())
                isDone &= !component->validate();
        }
    }
    m_IsHeld = false;
    refreshActivation();
}

bool SceneObject::isHeld() const
{
    return m_IsHeld || (Parent() && Parent()->isHeld());
}

bool SceneObject::shouldBeActive() const
{
    // Relies on the parent's cached state, so a parent has to be updated before its children.
    return m_IsActiveSelf && !m_IsHeld && !m_IsDying && (!Parent() || Parent()->m_IsActive);
}

Component* SceneObject::adopt(std::unique_ptr<Component> i_Component)
{
    Component* component = m_Components.emplace_back(std::move(i_Component)).get();
    changeTree();
    component->m_Owner = this;
    component->AttachHook();
    if (!isHeld()) {
        component->validate();
        component->settle();
    }
    return component;
}

void SceneObject::refreshActivation()
{
    if (shouldBeActive() == m_IsActive)
        return;

    // Hooks nest, so all calls share one stack and each works on its own stretch of it.
    static std::vector<Component*> s_Affected;
    // Positions and not pointers mark the stretch, because a nested call may make the vector grow.
    // If this call holds entries 0 to 2, a nested one starts at 3 and trims back to 3 when done.
    const size_t first = s_Affected.size();
    markActivation(s_Affected);
    const size_t end = s_Affected.size();

    const auto stretch = std::span(s_Affected).subspan(first);
    if (!std::ranges::is_sorted(stretch, {}, &Component::ExecutionOrder))
        std::ranges::stable_sort(stretch, {}, &Component::ExecutionOrder);
    // By now the whole subtree carries its new state, so no hook sees it half switched.
    for (size_t i = first; i < end; ++i)
        s_Affected[i]->settle();
    s_Affected.resize(first);
}

void SceneObject::markActivation(std::vector<Component*>& o_Affected)
{
    // A child whose own flag is off stays inactive whatever its parent does, so the walk skips all
    // below it.
    if (shouldBeActive() == m_IsActive)
        return;
    m_IsActive = !m_IsActive;
    for (const auto& component : m_Components) {
        o_Affected.push_back(component.get());
        if (!m_IsActive)
            component->StopRoutines();
    }
    for (SceneObject* child : Children())
        child->markActivation(o_Affected);
}

std::vector<Component*> SceneObject::subtreeComponents()
{
    // A copy lets callers run hooks that change the tree, which a visitor of ForEachObject must
    // not do.
    std::vector<Component*> all;
    ForEachObject(eSearch::All, [&](SceneObject& i_Object) {
        for (const auto& component : i_Object.m_Components)
            all.push_back(component.get());
    });
    return all;
}

}  // namespace engine
