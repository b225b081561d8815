#pragma once

#include "engine/base/Errors.h"

#include <functional>
#include <memory>

namespace engine {

/// The turns that systems take in one frame, in order. Physics comes once for each step that is due.
enum class ePhase { Physics, Pointers, Tweens, Navigation, Animation, LateTweens, Cameras, Effects, Sound, EndOfFrame };

/// A service that takes part in the frame for as long as it exists.
class System {
public:
    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void Run(ePhase i_Phase) = 0;
    /// Comes after the components' pause hooks.
    virtual void PauseChanged(bool /*i_IsPaused*/) {}

    static void RunAll(ePhase i_Phase);
    static void PauseAll(bool i_IsPaused);
};

/// The objects that exist once for each run, found by type. They outlive the scene and end in reverse order of arrival.
class Services {
public:
    /// Hands in the implementation of an interface: `Services::Provide<Store>(std::make_unique<LocalStore>())`.
    template <class Interface, class Implementation>
    static Implementation& Provide(std::unique_ptr<Implementation> i_Service)
    {
        Implementation& service = *i_Service;
        s_Slot<Interface> = &service;
        adopt([owned = std::shared_ptr<Implementation>(std::move(i_Service))]() mutable {
            owned.reset();
            s_Slot<Interface> = nullptr;
        });
        return service;
    }

    /// A type that needs no arguments is made on first use; any other must have been provided.
    template <class T>
    static T& Get()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!s_Slot<T>)
                Provide<T>(std::make_unique<T>());
        }
        Require(s_Slot<T>, "a service is missing: hand it to Services::Provide first");
        return *s_Slot<T>;
    }

    /// Null when there is none; never makes one.
    template <class T>
    static T* Find()
    {
        return s_Slot<T>;
    }

    static void EndAll();

private:
    static void adopt(std::function<void()> i_End);

    template <class T>
    static inline constinit T* s_Slot = nullptr;
};

}  // namespace engine
