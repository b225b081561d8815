#pragma once

#include "services/analytics/names/AnalyticsServices.h"

#include <map>
#include <string>
#include <string_view>

namespace MirvaneSDKSlim::Analytics {

class EventNameObjectPair;

inline namespace Utils {

struct ExtendedMethods {
    /// Lower-cases the text, turns blanks and hyphens into underscores and drops all else but letters and digits.
    static std::string ToAllowedEventName(std::string_view i_InputString);
};

}  // namespace Utils

inline namespace EventsData {

using HashedEvents = std::map<std::string, std::string>;

/// The name table: what each service calls the game's keys.
class EventsSO {
public:
    HashedEvents m_HashedEvents;

    /// The table's key, such as "k_Name_Level_Start_AppMetrica_Pelgra".
    static std::string getHashedKey(std::string_view i_EventName, eAnalyticsServices i_Service, ePartners i_Partner);

    /// The service's name for the key, normalised. A text that the table does not hold passes unchanged.
    std::string ConvertEntryName(std::string_view i_EventName, eAnalyticsServices i_Service, ePartners i_Partner) const;
    /// Translates the pair's name, and its value if that is a text, always starting from what was built.
    void ConvertStringObjectPair(EventNameObjectPair& io_Pair, eAnalyticsServices i_Service, ePartners i_Partner) const;
};

}  // namespace EventsData
}  // namespace MirvaneSDKSlim::Analytics
