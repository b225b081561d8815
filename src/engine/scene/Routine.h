#pragma once

#include "engine/base/Errors.h"
#include "engine/base/SmallBlocks.h"

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

/// What a routine waits for. It always waits at least until the next frame.
class Wait {
public:
    Wait() = default;
    Wait(float i_Seconds, bool i_IsUnscaled);

    bool IsOver() const;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> i_Routine) const noexcept
    {
        i_Routine.promise().Waiting = *this;
    }
    void await_resume() const noexcept {}

private:
    double m_Until = 0;
    int64_t m_Frame = 0;
    bool m_IsUnscaled = false;
};

inline Wait NextFrame()
{
    return {0, true};
}

inline Wait Seconds(float i_Seconds)
{
    return {i_Seconds, false};
}

inline Wait RealSeconds(float i_Seconds)
{
    return {i_Seconds, true};
}

/// A coroutine for Component::StartRoutine. Take parameters by value, and write it as a method, not a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;

        // Routines start many times a frame; their frames are kept for the next ones.
        static void* operator new(std::size_t i_Bytes) { return small_blocks::Take(i_Bytes); }
        static void operator delete(void* i_Frame, std::size_t i_Bytes) noexcept
        {
            small_blocks::Give(i_Frame, i_Bytes);
        }

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { ReportCurrentException(); }
    };

    Routine(Routine&& i_Other) noexcept : m_Coroutine(std::exchange(i_Other.m_Coroutine, nullptr)) {}
    Routine& operator=(Routine&& i_Other) noexcept
    {
        std::swap(m_Coroutine, i_Other.m_Coroutine);
        return *this;
    }
    ~Routine()
    {
        if (m_Coroutine)
            m_Coroutine.destroy();
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine i_Coroutine) : m_Coroutine(i_Coroutine) {}

    Coroutine m_Coroutine;
};

/// Names a started routine. Harmless once that has ended.
struct RoutineHandle {
    uint64_t Id = 0;

    /// It was given a routine, which may have ended since.
    explicit operator bool() const { return Id != 0; }
    bool IsRunning() const;
};

}  // namespace engine
