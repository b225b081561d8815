#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace MirvaneSDKSlim::Analytics {

class IFactoryObject {
public:
    virtual ~IFactoryObject() = default;
    /// A new object of the same class.
    virtual std::unique_ptr<IFactoryObject> Instantiate() const = 0;
};

/// Recycles short-lived records that are never given back: a thread reclaims whatever has been out for
/// c_POOLING_DELAY seconds. The pool owns every object; they and the thread end with the run, without a wait.
/// Requests come from the main thread.
class TimedPoolManager {
public:
    static constexpr int c_POOLING_INITIAL_COUNT = 50;
    /// The thread starts when one type has more objects out than this.
    static constexpr int c_MIN_TO_START_POOL = 25;
    /// Seconds for which an object is its receiver's, and between two passes of the thread.
    static constexpr int c_POOLING_DELAY = 15;

    static void RegisterTypeForFactory(std::type_index i_Type, std::unique_ptr<IFactoryObject> i_Object);
    static bool IsRegistered(std::type_index i_Type);

    /// An object as its last user left it. Null, with an error logged, when T was never registered.
    template <class T>
    static T* CreateObject()
    {
        return static_cast<T*>(createObject(typeid(T)));
    }

    /// How many objects of the type are ready to be handed out again.
    static int PooledCount(std::type_index i_Type);
    static bool IsCleanupRunning();

    /// Replaces the real clock for this run. It gives seconds, and is read from both threads.
    static void SetClock(std::function<float()> i_Clock);
    /// One pass of the thread's work.
    static void Reclaim();

private:
    static IFactoryObject* createObject(const std::type_info& i_Type);
};

/// Base of a pooled record T, which registers itself when it is first asked for.
template <class T>
class TimedPoolObject : public IFactoryObject {
public:
    std::unique_ptr<IFactoryObject> Instantiate() const final { return std::make_unique<T>(); }

protected:
    static T* createObject()
    {
        if (!TimedPoolManager::IsRegistered(typeid(T)))
            registerTypeForFactory();
        return TimedPoolManager::CreateObject<T>();
    }

private:
    static void registerTypeForFactory() { TimedPoolManager::RegisterTypeForFactory(typeid(T), std::make_unique<T>()); }
};

}  // namespace MirvaneSDKSlim::Analytics
