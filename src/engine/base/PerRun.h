#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// A variable of static lifetime that belongs to one run of the application.
class RunState {
public:
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Gives every such variable its initial value again.
    static void ResetAll();

protected:
    RunState();
    ~RunState() = default;

private:
    virtual void reset() = 0;

    RunState* m_Next;
};

/// Class-wide state that starts fresh with each run: `static inline PerRun<bool> IsSwitching{false};`.
/// Static lifetime only. Reads and assigns like a T; use `*` and `->` where a conversion will not do.
template <class T>
class PerRun final : RunState {
public:
    PerRun() : m_Value() {}
    explicit PerRun(const T& i_Initial)
        : m_Value(i_Initial), m_Restore([i_Initial](T& o_Value) { o_Value = i_Initial; })
    {}

    PerRun& operator=(T i_Value)
    {
        m_Value = std::move(i_Value);
        return *this;
    }

    operator T&() { return m_Value; }
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void reset() override
    {
        std::destroy_at(&m_Value);
        std::construct_at(&m_Value);
        if (m_Restore)
            m_Restore(m_Value);
    }

    T m_Value;
    std::function<void(T&)> m_Restore;
};

}  // namespace engine
