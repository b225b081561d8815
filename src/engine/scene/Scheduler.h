#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Services.h"

#include <array>
#include <vector>

namespace engine {

enum class eTick { PhysicsStep, Frame, LateFrame };

/// Keeps what components are owed later: their recurring hooks, delayed calls, routines and destruction.
/// Whatever runs from one of its lists may add to it or cancel from it.
class Scheduler {
public:
    static Scheduler& Get() { return Services::Get<Scheduler>(); }

    void Enlist(Component& i_Component);
    /// Runs the start hooks that are due, then that hook of each live component.
    void Tick(eTick i_Tick);

    void AddCall(Component& i_Owner, std::string_view i_Name, float i_Seconds, float i_Period, Action<> i_Call);
    bool HasCall(const Component& i_Owner, std::string_view i_Name) const;
    /// An empty name stands for all.
    void CancelCalls(const Component& i_Owner, std::string_view i_Name);
    void RunCalls();
    int CallCount() const;

    RoutineHandle StartRoutine(Component& i_Owner, Routine i_Routine);
    bool IsRunning(RoutineHandle i_Routine) const;
    /// An empty handle stands for all.
    void StopRoutines(Component& i_Owner, RoutineHandle i_Routine);
    void RunRoutines();
    int RoutineCount() const;

    void AtEndOfFrame(Action<> i_Action) { m_Deferred.push_back(std::move(i_Action)); }
    /// Keeps a destroyed object's memory until the frame ends: its own code may still be running.
    void Bury(std::unique_ptr<Object> i_Object) { m_Graveyard.push_back(std::move(i_Object)); }
    void EndFrame();

private:
    /// Good for one stretch of the component's being enabled.
    struct Ticket {
        Ref<Component> Holder;
        uint32_t EnableCount;
        int Order;

        Component* Valid() const;
    };

    struct Roster {
        std::vector<Ticket> Members;
        std::vector<Ticket> Newcomers;
    };

    struct Call {
        Ref<Component> Owner;  ///< Null once cancelled or done.
        std::string_view Name;
        double Due;
        float Period;
        Action<> Callback;
    };

    struct RunningRoutine {
        Ref<Component> Owner;  ///< Null once stopped or done.
        uint64_t Id;
        Routine Body;
    };

    void runStartHooks();
    void resume(size_t i_Index);
    static void stop(RunningRoutine& io_Routine);

    std::array<Roster, 3> m_Rosters;
    Roster m_Unstarted;
    std::vector<Call> m_Calls;
    std::vector<size_t> m_DueCalls;
    std::vector<Action<>> m_Deferred;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
    std::vector<RunningRoutine> m_Routines;
    uint64_t m_LastRoutineId = 0;
};

}  // namespace engine
