/*
 * Runs what components are owed, at the points of the frame the runtime chooses. Enabled
 * components enter rosters as tickets, while delayed calls and routines sit in lists with an
 * owner. Code run from a list may change that list, so loops go by index or admit additions later,
 * and cancelling only clears the owner; entries are erased once the pass is over. EndFrame runs
 * the deferred actions, then frees the destroyed objects.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr auto isOwned = [](const auto& i_Entry) { return i_Entry.Owner != nullptr; };

// Each newcomer goes behind those of its order. Nearly all have order 0, which makes this cheap.
template <class Roster>
void admitNewcomers(Roster& io_Roster)
{
    auto& members = io_Roster.Members;
    for (const auto& ticket : io_Roster.Newcomers) {
        const auto place =
            std::ranges::upper_bound(members, ticket.Order, {}, [](auto& i_Other) { return i_Other.Order; });
        members.insert(place, ticket);
    }
    io_Roster.Newcomers.clear();
}

}  // namespace

Component* Scheduler::Ticket::Valid() const
{
    Component* holder = Holder;
    // A component enabled again has a new count, so its old ticket lapses and it is not ticked
    // twice beside the new one.
    return holder && holder->m_IsLive && holder->m_EnableCount == EnableCount ? holder : nullptr;
}

void Scheduler::Enlist(Component& i_Component)
{
    const Ticket ticket{&i_Component, i_Component.m_EnableCount, i_Component.ExecutionOrder()};
    if (!i_Component.m_IsStarted)
        m_Unstarted.Newcomers.push_back(ticket);
    for (size_t tick = 0; tick < m_Rosters.size(); ++tick)
        if (!(i_Component.m_UnusedHooks & 1 << tick))
            m_Rosters[tick].Newcomers.push_back(ticket);
}

void Scheduler::Tick(eTick i_Tick)
{
    // In the order of eTick, whose values index both this array and the rosters.
    static constexpr std::array k_Hooks{&Component::PhysicsStepHook, &Component::FrameHook, &Component::LateFrameHook};
    const auto tick = static_cast<size_t>(i_Tick);

    // Start hooks come before admission, so that what they enable is ticked in this same pass.
    // Components enabled by the hooks below wait for the next tick of this kind.
    runStartHooks();
    admitNewcomers(m_Rosters[tick]);
    auto& members = m_Rosters[tick].Members;
    // Valid tickets are moved forward over dropped ones in the same vector; kept never passes the
    // ticket being read.
    size_t kept = 0;
    for (const Ticket& ticket : members) {
        Component* component = ticket.Valid();
        if (!component)
            continue;
        Guarded([&] { (component->*k_Hooks[tick])(); });
        // The flag is taken back after each call. A component that raised it leaves this roster,
        // and its bit keeps Enlist from adding it again.
        if (std::exchange(component->m_IsHookUnused, false))
            component->m_UnusedHooks |= 1 << tick;
        else
            members[kept++] = ticket;
    }
    members.resize(kept);
}

void Scheduler::runStartHooks()
{
    // A start hook may enable further components, which get their own start hooks in another round
    // before this returns.
    while (!m_Unstarted.Newcomers.empty()) {
        admitNewcomers(m_Unstarted);
        for (const Ticket& ticket : m_Unstarted.Members)
            if (Component* component = ticket.Valid(); component && !std::exchange(component->m_IsStarted, true))
                Guarded([&] { component->StartHook(); });
        m_Unstarted.Members.clear();
    }
}

void Scheduler::AddCall(Component& i_Owner, std::string_view i_Name, float i_Seconds, float i_Period, Action<> i_Call)
{
    // Only a view of the name is stored, so its text must outlive the call.
    m_Calls.push_back({&i_Owner, i_Name, Time::Now() + i_Seconds, i_Period, std::move(i_Call)});
}

bool Scheduler::HasCall(const Component& i_Owner, std::string_view i_Name) const
{
    return std::ranges::any_of(m_Calls,
                               [&](const Call& i_Call) { return i_Call.Owner == &i_Owner && i_Call.Name == i_Name; });
}

void Scheduler::CancelCalls(const Component& i_Owner, std::string_view i_Name)
{
    for (Call& call : m_Calls)
        if (call.Owner == &i_Owner && (i_Name.empty() || call.Name == i_Name))
            call.Owner = nullptr;
}

void Scheduler::RunCalls()
{
    m_DueCalls.clear();
    for (size_t i = 0; i < m_Calls.size(); ++i)
        if (m_Calls[i].Due <= Time::Now())
            m_DueCalls.push_back(i);
    // Earliest first, and by age among equals. The list is complete before the first callback, so
    // a call added by one waits for the next RunCalls, even with no delay.
    std::ranges::sort(m_DueCalls, {}, [this](size_t i_Index) { return std::pair(m_Calls[i_Index].Due, i_Index); });

    for (const size_t index : m_DueCalls) {
        Call& call = m_Calls[index];
        if (!call.Owner)
            continue;
        if (call.Period > 0)
            call.Due = std::max(call.Due + call.Period, Time::Now());
        else
            call.Owner = nullptr;
        Guarded(Action<>(call.Callback));  // A copy: the call may grow the list.
    }
    std::erase_if(m_Calls, std::not_fn(isOwned));
}

int Scheduler::CallCount() const
{
    return static_cast<int>(std::ranges::count_if(m_Calls, isOwned));
}

RoutineHandle Scheduler::StartRoutine(Component& i_Owner, Routine i_Routine)
{
    const RoutineHandle handle{++m_LastRoutineId};
    ++i_Owner.m_RoutineCount;
    m_Routines.push_back({&i_Owner, handle.Id, std::move(i_Routine)});
    // Runs up to the first wait at once, so a short routine may be over before its handle is
    // returned.
    resume(m_Routines.size() - 1);
    return handle;
}

bool Scheduler::IsRunning(RoutineHandle i_Routine) const
{
    const auto found = std::ranges::find(m_Routines, i_Routine.Id, &RunningRoutine::Id);
    return found != m_Routines.end() && found->Owner;
}

void Scheduler::StopRoutines(Component& i_Owner, RoutineHandle i_Routine)
{
    // Only marked here: a routine may stop itself, and a coroutine must not be destroyed while it
    // runs.
    for (RunningRoutine& routine : m_Routines)
        if (routine.Owner == &i_Owner && (!i_Routine || routine.Id == i_Routine.Id))
            stop(routine);
}

void Scheduler::RunRoutines()
{
    // The count is taken first, since routines started during the pass have already had their
    // first run.
    for (size_t i = 0, count = m_Routines.size(); i < count; ++i)
        if (m_Routines[i].Owner && m_Routines[i].Body.m_Coroutine.promise().Waiting.IsOver())
            resume(i);
    std::erase_if(m_Routines, std::not_fn(isOwned));
}

int Scheduler::RoutineCount() const
{
    return static_cast<int>(std::ranges::count_if(m_Routines, isOwned));
}

void Scheduler::resume(size_t i_Index)
{
    // The handle is copied and the entry looked up again afterwards, because the routine may start
    // others and move the vector's storage.
    const auto coroutine = m_Routines[i_Index].Body.m_Coroutine;
    coroutine.resume();
    if (coroutine.done())
        stop(m_Routines[i_Index]);
}

void Scheduler::stop(RunningRoutine& io_Routine)
{
    // Clearing the owner makes a second stop harmless: a routine that stops itself and then
    // finishes is counted down once.
    if (Component* owner = std::exchange(io_Routine.Owner, nullptr))
        --owner->m_RoutineCount;
}

void Scheduler::EndFrame()
{
    // The size is read on each turn, so actions deferred by other actions still run in this frame.
    for (size_t i = 0; i < m_Deferred.size(); ++i)
        Guarded(Action<>(m_Deferred[i]));
    m_Deferred.clear();

    // A routine's locals may refer to its component, so they go first.
    if (!m_Graveyard.empty())
        std::erase_if(m_Routines, std::not_fn(isOwned));
    m_Graveyard.clear();
}

}  // namespace engine
