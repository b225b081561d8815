/*
 * Queues a live collider with its space whenever it moves or needs inserting anew, and takes it
 * out at once when it is disabled.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/physics/Space.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const std::string& ColliderBase::Tag() const
{
    return Owner()->Tag();
}

void ColliderBase::RefitAll(SceneObject& i_Object)
{
    i_Object.ForEachObject(eSearch::ActiveOnly, [](SceneObject& i_Part) {
        for (const auto& component : i_Part.Components())
            if (auto* collider = dynamic_cast<ColliderBase*>(component.get()))
                collider->refit();
    });
}

void ColliderBase::CreateHook()
{
    Owner()->OnMoved.Add(this, &ColliderBase::onMoved);
}

void ColliderBase::DisableHook()
{
    // Contacts noted under the old count stop being current, even if the collider is enabled again
    // before the next report.
    ++m_Life;
    m_Presence->Remove();
}

void ColliderBase::refit()
{
    m_NeedsInserting = true;
    onMoved();
}

void ColliderBase::onMoved()
{
    if (IsLive())
        space().Queue(*this);
}

}  // namespace engine
