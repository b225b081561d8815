#pragma once

#include "engine/base/Object.h"
#include "engine/base/SmallBlocks.h"

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>

namespace engine {

/// A callback that can be compared: `{this, &Screen::onClose}`, a lambda, or `{this, lambda}`.
/// Calling an empty one, or one whose target is a destroyed Object, does nothing.
/// Two are equal when they bind the same method to the same target, or when one is a copy of the other.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Target, class Class, class Signature>
    Action(Target* i_Target, Signature Class::*i_Method) : m_Target(static_cast<Class*>(i_Target))
    {
        static_assert(sizeof i_Method <= sizeof m_Method);
        std::memcpy(m_Method.data(), &i_Method, sizeof i_Method);
        if constexpr (std::is_base_of_v<Object, Target>)
            m_Owner = i_Target->WeakHandle();
        m_Call = [](const Action& i_Self, Args... i_Args) {
            Signature Class::*method;
            std::memcpy(&method, i_Self.m_Method.data(), sizeof method);
            (static_cast<Class*>(i_Self.m_Target)->*method)(std::forward<Args>(i_Args)...);
        };
    }

    template <class Result>
    Action(Result (*i_Function)(Args...))
    {
        std::memcpy(m_Method.data(), &i_Function, sizeof i_Function);
        m_Call = [](const Action& i_Self, Args... i_Args) {
            Result (*function)(Args...);
            std::memcpy(&function, i_Self.m_Method.data(), sizeof function);
            function(std::forward<Args>(i_Args)...);
        };
    }

    template <class Function>
    requires(!std::same_as<Function, Action> && std::is_class_v<Function> && std::invocable<Function&, Args...>)
        Action(Function i_Function)
        : m_Closure(std::allocate_shared<Function>(SmallBlockAllocator<Function>(), std::move(i_Function)))
    {
        m_Target = m_Closure.get();
        m_Call = [](const Action& i_Self, Args... i_Args) {
            const auto keptAlive = i_Self.m_Closure;  // The call may overwrite this action.
            (*static_cast<Function*>(keptAlive.get()))(std::forward<Args>(i_Args)...);
        };
    }

    /// A lambda that is skipped once its owner is destroyed.
    template <class Function>
    requires(std::is_class_v<Function>&& std::invocable<Function&, Args...>)
        Action(const Object* i_Owner, Function i_Function)
        : Action(std::move(i_Function))
    {
        m_Owner = i_Owner->WeakHandle();
    }

    void operator()(Args... i_Args) const
    {
        if (m_Call && !IsOrphaned())
            m_Call(*this, std::forward<Args>(i_Args)...);
    }

    explicit operator bool() const { return m_Call != nullptr; }
    bool IsOrphaned() const { return m_Owner.IsExpired(); }

    bool operator==(const Action& i_Other) const
    {
        return m_Target == i_Other.m_Target && m_Method == i_Other.m_Method && m_Owner == i_Other.m_Owner;
    }

private:
    void (*m_Call)(const Action&, Args...) = nullptr;
    std::shared_ptr<void> m_Closure;
    void* m_Target = nullptr;
    std::array<uintptr_t, 2> m_Method{};
    Handle m_Owner;
};

}  // namespace engine
