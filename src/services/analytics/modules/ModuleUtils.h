#pragma once

#include "engine/base/Color.h"
#include "services/analytics/names/EventsSO.h"
#include "services/analytics/records/EventNameObjectPair.h"

namespace MirvaneSDKSlim::Analytics::inline Modules {

/// Turns an event's details into what the services take. The lists and dictionaries given are on loan from the pool.
/// Of two details with the same translated name a dictionary keeps the first, and an error is logged.
struct ModuleUtils {
    static constexpr engine::Color m_DebugColor{0, 1, 1, 1};
    static constexpr std::string_view m_DebugAnalyticsTitle = "<b>[ANALYTICS]</b>";

    static void ConvertEventData(std::string& io_EventName, const DetailList& i_Details, const EventsSO& i_EventsConsts,
                                 eAnalyticsServices i_Service, ePartners i_Partner);

    /// An empty text becomes "empty". For GameAnalytics, bools and 64-bit integers become texts.
    static const platform::Parameters& StringObjectPairToDictionaryStringObject(const DetailList& i_KeyPairs,
                                                                                bool i_FromGA);
    static const platform::TextParameters& StringObjectPairToDictionaryStringString(const DetailList& i_KeyPairs);
    static DetailList& TupleToStringObjectPair(const platform::Parameters& i_Tuples);

    static std::string paramsToLog(const DetailList& i_KeyPairs);
    static std::string paramsToLog(const platform::Parameters& i_Tuples);
    static std::string addColorToLog(std::string_view i_Text);
    // Silent: the local services keep a record of every call themselves.
    static void DebugModuleInitialization(eAnalyticsServices, const DetailList&) {}
    static void DebugAnalyticsEvent(eAnalyticsServices, std::string_view /*i_EventName*/, const DetailList&) {}
};

}  // namespace MirvaneSDKSlim::Analytics::inline Modules
