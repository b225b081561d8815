/*
 * Carries a component through its life by comparing flags with what has already been done. Changes
 * to the enabled flag and destruction both pass through one function that runs the hooks due.
 * Timed calls and routines are handed to the scheduler, with the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace engine {

const std::string& Component::Name() const
{
    return m_Owner->Name();
}

void Component::SetEnabled(bool i_IsEnabled)
{
    // There is no owner yet inside the constructor, so only the flag changes there.
    if (std::exchange(m_IsEnabled, i_IsEnabled) != i_IsEnabled && m_Owner)
        settle();
}

void Component::Destroy()
{
    Scheduler::Get().AtEndOfFrame({this, &Component::destroyNow});
}

void Component::CallRepeating(std::string_view i_Name, float i_Seconds, float i_Period, Action<> i_Call)
{
    Scheduler::Get().AddCall(*this, i_Name, i_Seconds, i_Period, std::move(i_Call));
}

bool Component::IsCallPending(std::string_view i_Name) const
{
    return Scheduler::Get().HasCall(*this, i_Name);
}

void Component::CancelCall(std::string_view i_Name)
{
    Scheduler::Get().CancelCalls(*this, i_Name);
}

RoutineHandle Component::StartRoutine(Routine i_Routine)
{
    if (m_Owner->IsActive())
        return Scheduler::Get().StartRoutine(*this, std::move(i_Routine));
    Log::Error("{}: a routine cannot start on an inactive object", Name());
    return {};
}

void Component::StopRoutine(RoutineHandle i_Routine)
{
    // An empty handle stands for all routines in the scheduler's call, so it must not get through.
    if (i_Routine)
        Scheduler::Get().StopRoutines(*this, i_Routine);
}

void Component::StopRoutines()
{
    if (m_RoutineCount > 0)
        Scheduler::Get().StopRoutines(*this, {});
}

bool Component::validate()
{
    if (std::exchange(m_IsValidated, true))
        return false;
    Guarded([this] { ValidateHook(); });
    return true;
}

void Component::settle()
{
    // The flag is set before the hook runs, so a hook that leads back here cannot create twice. An
    // inactive owner leaves it unset for later.
    if (m_Owner->IsActive() && !m_IsDestroyed && !std::exchange(m_IsCreated, true))
        Guarded([this] { CreateHook(); });

    const bool shouldLive = m_IsEnabled && m_Owner->IsActive() && !m_IsDestroyed;
    if (shouldLive == std::exchange(m_IsLive, shouldLive))
        return;
    if (shouldLive) {
        ++m_EnableCount;
        Scheduler::Get().Enlist(*this);
        Guarded([this] { EnableHook(); });
    } else {
        Guarded([this] { DisableHook(); });
    }
}

void Component::runDestroyHook()
{
    if (std::exchange(m_IsDestroyed, true))
        return;
    // With the destroyed flag set, this runs the disable hook of a live component before its
    // destroy hook.
    settle();
    if (m_IsCreated)
        Guarded([this] { DestroyHook(); });
    StopRoutines();
}

void Component::destroyNow()
{
    runDestroyHook();
    Expire();
    auto& components = m_Owner->m_Components;
    const auto self = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    // Ownership passes to the scheduler first, so only an emptied entry is erased.
    Scheduler::Get().Bury(std::move(*self));
    components.erase(self);
    SceneObject::changeTree();
}

}  // namespace engine
