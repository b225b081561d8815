#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>

namespace engine {

[[noreturn]] void ThrowNullReference(const char* i_Where);

/// A weak pointer to an Object: reads as null once its target is destroyed. Converts to and from `T*`.
/// Following a null one throws UsageError. T may be incomplete wherever the reference is only held or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* i_Target) : m_Target(i_Target), m_Handle(i_Target ? i_Target->WeakHandle() : Handle{}) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& i_Other) : Ref(i_Other.Get()) {}

    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!m_Handle.IsAlive()) [[unlikely]]
            ThrowNullReference(__PRETTY_FUNCTION__);
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace engine
