#pragma once

#include "engine/base/Action.h"
#include "engine/base/PerRun.h"

#include <vector>

namespace engine {

/// The handlers that all events hold together; it shows subscriptions that leak.
inline constinit int s_HandlerCount = 0;

/// Handlers, run in the order added. Changes made during a raise count from the next one. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// Adding twice runs twice; an empty handler is ignored.
    void Add(Handler i_Handler)
    {
        if (!i_Handler)
            return;
        Handlers& handlers = edit();
        s_HandlerCount += 1 - static_cast<int>(std::erase_if(handlers, std::mem_fn(&Handler::IsOrphaned)));
        handlers.push_back(std::move(i_Handler));
    }

    /// Adds the handlers that the other event holds now.
    void AddAll(const Event& i_Other)
    {
        if (const auto snapshot = i_Other.m_Handlers)
            for (const Handler& handler : *snapshot)
                Add(handler);
    }

    /// Takes out the last equal handler, if there is one.
    void Remove(const Handler& i_Handler)
    {
        for (int i = Count() - 1; i >= 0; --i) {
            if ((*m_Handlers)[i] == i_Handler) {
                Handlers& handlers = edit();
                handlers.erase(handlers.begin() + i);
                --s_HandlerCount;
                return;
            }
        }
    }

    template <class Target, class Method>
    void Add(Target* i_Target, Method i_Method)
    {
        Add(Handler(i_Target, std::move(i_Method)));
    }

    template <class Target, class Class, class Signature>
    void Remove(Target* i_Target, Signature Class::*i_Method)
    {
        Remove(Handler(i_Target, i_Method));
    }

    /// Makes this handler the only one.
    void Set(Handler i_Handler)
    {
        Clear();
        Add(std::move(i_Handler));
    }

    void Clear()
    {
        s_HandlerCount -= Count();
        m_Handlers.reset();
    }

    int Count() const { return m_Handlers ? static_cast<int>(m_Handlers->size()) : 0; }

    void operator()(Args... i_Args) const
    {
        if (const auto snapshot = m_Handlers)
            for (const Handler& handler : *snapshot)
                handler(i_Args...);
    }

private:
    using Handlers = std::vector<Handler>;

    // Copies the list only while a raise is reading it.
    Handlers& edit()
    {
        if (m_Handlers.use_count() != 1)
            m_Handlers = std::make_shared<Handlers>(m_Handlers ? *m_Handlers : Handlers());
        return *m_Handlers;
    }

    std::shared_ptr<Handlers> m_Handlers;
};

/// A class-wide event, empty at the start of each run: `static inline StaticEvent<int> OnEnter;`.
template <class... Args>
class StaticEvent final : public Event<Args...>, RunState {
    void reset() override { this->Clear(); }
};

}  // namespace engine
