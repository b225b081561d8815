/*
 * Flattens the authored name table into one map, so that a single lookup by key, service and
 * partner finds the name.
 */
#include "services/analytics/names/EventsNames.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

// Returns a reference into i_Event, so the event must outlive it. An empty service name falls back
// to the default, while a partner's entry is returned even when empty.
const std::string& nameFor(const Events& i_Event, eAnalyticsServices i_Service, ePartners i_Partner)
{
    if (!i_Event.m_ServicesDict.contains(i_Service))
        return i_Event.DefaultEventName;
    const auto& [serviceName, partners] = i_Event.m_ServicesDict.at(i_Service);
    if (partners.contains(i_Partner))
        return partners.at(i_Partner);
    return serviceName.empty() ? i_Event.DefaultEventName : serviceName;
}

}  // namespace

EventsNames EventsNames::Load()
{
    return engine::FromJson<EventsNames>(engine::Assets::LoadJson("config/EventsNames.json"));
}

EventsSO EventsNames::ToTable() const
{
    EventsSO table;
    engine::ForEachEnumerator<eAnalyticsServices>([&](std::string_view, eAnalyticsServices i_Service) {
        engine::ForEachEnumerator<ePartners>([&](std::string_view, ePartners i_Partner) {
            // A key whose name is empty gets no entry, and ConvertEntryName then passes the key
            // itself.
            for (const auto& [key, event] : m_EventsDict)
                if (const std::string& name = nameFor(event, i_Service, i_Partner); !name.empty())
                    table.m_HashedEvents[EventsSO::getHashedKey(key, i_Service, i_Partner)] = name;
        });
    });
    return table;
}

}  // namespace MirvaneSDKSlim::Analytics
