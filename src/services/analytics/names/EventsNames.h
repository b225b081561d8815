#pragma once

#include "services/analytics/names/EventsSO.h"

// The name table as it is authored. A partner's name holds over the service's, and that over the default.
namespace MirvaneSDKSlim::Analytics::inline EventsData {

using PartnersDict = std::map<ePartners, std::string>;

struct Services {
    std::string m_ServiceEventName;
    PartnersDict m_PartnersDict;
};
BOOST_DESCRIBE_STRUCT(Services, (), (m_ServiceEventName, m_PartnersDict))

using ServicesDictionary = std::map<eAnalyticsServices, Services>;

struct Events {
    std::string DefaultEventName;
    ServicesDictionary m_ServicesDict;
};
BOOST_DESCRIBE_STRUCT(Events, (), (DefaultEventName, m_ServicesDict))

struct EventsNames {
    using EventsDictionary = std::map<std::string, Events>;

    EventsDictionary m_EventsDict;

    /// Reads config/EventsNames.json. Throws DataError.
    static EventsNames Load();
    /// The flat table, with an entry for every key, service and partner that has a name.
    EventsSO ToTable() const;
};
BOOST_DESCRIBE_STRUCT(EventsNames, (), (m_EventsDict))

}  // namespace MirvaneSDKSlim::Analytics::inline EventsData
