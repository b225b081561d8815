#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The plain records that pass between the analytics manager and its modules.
namespace MirvaneSDKSlim::Analytics {

inline namespace EventsData {
class EventsSO;
}

/// The event keys that are switched off.
struct DisabledEvents {
    std::vector<std::string> m_DisabledEvents;

    bool Contains(std::string_view i_EventName) const { return std::ranges::count(m_DisabledEvents, i_EventName) > 0; }
};

/// What a module is woken with.
struct InitializationDataBase {
    virtual ~InitializationDataBase() = default;

    std::shared_ptr<const EventsSO> i_Events;
};

/// Refreshed every frame, and passed along with every event.
struct DynamicDataBase {
    virtual ~DynamicDataBase() = default;

    int CurrentLevel = 0;
    int FPSAveragePreviousLevel = 0;  ///< The frame-rate meter's latest sample.
    int FPSTickPreviousLevel = 0;     ///< The samples that it took during the current level.
};

}  // namespace MirvaneSDKSlim::Analytics
