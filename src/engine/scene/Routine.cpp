/*
 * Fixes a wait's end when it is built, then checks it against the same clock.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

Wait::Wait(float i_Seconds, bool i_IsUnscaled)
    : m_Until((i_IsUnscaled ? Time::UnscaledNow() : Time::Now()) + i_Seconds), m_Frame(Time::FrameCount()),
      m_IsUnscaled(i_IsUnscaled)
{}

bool Wait::IsOver() const
{
    // The frame test makes even a wait of 0 seconds last until the next frame.
    return Time::FrameCount() > m_Frame && (m_IsUnscaled ? Time::UnscaledNow() : Time::Now()) >= m_Until;
}

bool RoutineHandle::IsRunning() const
{
    return Scheduler::Get().IsRunning(*this);
}

}  // namespace engine
