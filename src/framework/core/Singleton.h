#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/ExecutionOrder.h"

namespace MirvaneSDKSlim {

class ISingelton {
public:
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool i_IsEnabled) = 0;

protected:
    ~ISingelton() = default;
};

/// What all singletons share, whatever their type.
class SingletonBase : public engine::Component, public ISingelton {
public:
    bool DontDestroyLoad = false;  ///< The object survives the loading of other scenes.

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool i_IsEnabled) override { m_IsSingletonLogsEnabled = i_IsEnabled; }

protected:
    /// Takes the place of the creation hook. It never runs on a duplicate.
    virtual void OnAwakeEvent() {}

    /// Takes the role and wakes, or, when another holds the role, destroys the whole scene object.
    void Claim(engine::Ref<SingletonBase>& io_Holder);

private:
    bool m_IsSingletonLogsEnabled = false;
};

/// A manager that exists once. T is the concrete class, and may still be incomplete where a base names it.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Never null: the one held, else the first active one in the scene (even before its creation hook), else a new
    /// one. Not for scene builders: the scene that they fill is not searched yet.
    static T* Instance()
    {
        if (IsInstanceNull())
            s_Instance = engine::Scenes::Find<T>();
        if (IsInstanceNull())
            s_Instance = engine::SceneObject::Create("[Singleton] " + engine::FullTypeName(typeid(T)))->Add<T>();
        return static_cast<T*>(s_Instance->Get());
    }

    /// True while none is held, or the one held was destroyed. Never makes one.
    static bool IsInstanceNull() { return !*s_Instance; }

private:
    void CreateHook() final { Claim(s_Instance); }

    static inline engine::PerRun<engine::Ref<SingletonBase>> s_Instance;
};

}  // namespace MirvaneSDKSlim
