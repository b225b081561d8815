#pragma once

#include "engine/scene/Scenes.h"

/// The helpers' own singleton base. Unlike the managers', it leaves duplicates alone and gives none while quitting.
template <class T>
class MonoSingletonExt : public engine::Component {
public:
    static inline engine::PerRun<bool> IsShuttingDown;

    /// The one held, else the first active one in the scene, else a new one; null once the application quits.
    static T* instance()
    {
        if (IsShuttingDown)
            return nullptr;
        if (!*m_Instance) {
            T* found = engine::Scenes::Find<T>();
            if (!found)
                found = engine::SceneObject::Create("Temp Instance of " + engine::FullTypeName(typeid(T)))->Add<T>();
            static_cast<MonoSingletonExt*>(found)->hold();
        }
        return *m_Instance;
    }

    /// Runs once, when this component takes the role.
    virtual void Init() {}

protected:
    void CreateHook() override { hold(); }

    void QuitHook() override
    {
        IsShuttingDown = true;
        m_Instance = nullptr;
    }

private:
    void hold()
    {
        if (*m_Instance)
            return;
        m_Instance = static_cast<T*>(this);
        Init();
    }

    static inline engine::PerRun<engine::Ref<T>> m_Instance;
};
