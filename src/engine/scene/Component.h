#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine {

class SceneObject;

/// Behaviour on a scene object, which owns it. docs/architecture.md gives the order of the hooks.
class Component : public Object {
public:
    /// Null only inside the constructor.
    SceneObject* Owner() const { return m_Owner; }
    const std::string& Name() const;

    /// Shorthands for the owner's; they come with SceneObject.h.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren() const;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool i_IsEnabled);
    /// Enabled on an active object: between its enable hook and its disable hook.
    bool IsLive() const { return m_IsLive; }
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Hooks run in ascending order of this, which must not change.
    virtual int ExecutionOrder() const { return 0; }

    /// Calls after that many scaled seconds, also while disabled or inactive. The name must be a literal.
    void CallLater(std::string_view i_Name, float i_Seconds, Action<> i_Call)
    {
        CallRepeating(i_Name, i_Seconds, 0, std::move(i_Call));
    }
    template <class Class>
    void CallLater(std::string_view i_Name, float i_Seconds, void (Class::*i_Method)())
    {
        CallLater(i_Name, i_Seconds, Action<>(static_cast<Class*>(this), i_Method));
    }
    /// Then again every period, at most once a frame.
    void CallRepeating(std::string_view i_Name, float i_Seconds, float i_Period, Action<> i_Call);
    bool IsCallPending(std::string_view i_Name) const;
    void CancelCall(std::string_view i_Name);
    void CancelCalls() { CancelCall({}); }

    /// Runs the first step at once. Deactivating the object ends the routine; on an inactive one it does not start.
    RoutineHandle StartRoutine(Routine i_Routine);
    void StopRoutine(RoutineHandle i_Routine);
    void StopRoutines();

protected:
    Component() = default;

    /// On being added, even while the scene is being built: the place to add what this component cannot do without.
    virtual void AttachHook() {}
    /// Once, when all around it is built and before any of it is active: the place to fill references.
    virtual void ValidateHook() {}
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void CreateHook() {}
    virtual void EnableHook() {}
    /// Once, before the first frame or physics-step hook.
    virtual void StartHook() {}
    virtual void DisableHook() {}
    /// Only if the creation hook has run. All that is destroyed with it can still be reached.
    virtual void DestroyHook() {}

    /// The object's own parent changed, whether it is active or not.
    virtual void ParentChangedHook() {}
    virtual void PauseHook(bool /*i_IsPaused*/) {}
    virtual void FocusHook(bool /*i_HasFocus*/) {}
    virtual void QuitHook() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Runtime;

    // Override these, but never call them: reaching one tells the scheduler not to come again.
    virtual void PhysicsStepHook() { m_IsHookUnused = true; }
    virtual void FrameHook() { m_IsHookUnused = true; }
    virtual void LateFrameHook() { m_IsHookUnused = true; }

    /// False when it had been done before.
    bool validate();
    /// Runs whatever hooks bring the component in line with its flags.
    void settle();
    void runDestroyHook();
    void destroyNow();

    SceneObject* m_Owner = nullptr;
    uint32_t m_EnableCount = 0;
    int m_RoutineCount = 0;
    uint8_t m_UnusedHooks = 0;
    bool m_IsHookUnused = false;
    bool m_IsEnabled = true;
    bool m_IsValidated = false;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsLive = false;
    bool m_IsDestroyed = false;
};

}  // namespace engine
