/*
 * Translates keys and details through one map whose key joins event, service and partner. A hit is
 * normalised on its way out; a miss returns the input as it is, so ordinary texts and unlisted
 * keys pass through both conversions.
 */
#include "services/analytics/names/EventsSO.h"

#include "services/analytics/names/EventsNamesDefault.h"
#include "services/analytics/records/EventNameObjectPair.h"

#include <fmt/core.h>

namespace MirvaneSDKSlim::Analytics {

std::string ExtendedMethods::ToAllowedEventName(std::string_view i_InputString)
{
    std::string name;
    // Works byte by byte on ASCII: "Level Start-2!" becomes level_start_2, and a text with no
    // allowed character becomes empty.
    for (const char letter : i_InputString) {
        if (letter >= 'A' && letter <= 'Z')
            name += static_cast<char>(letter - 'A' + 'a');
        else if ((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9'))
            name += letter;
        else if (letter == ' ' || letter == '-' || letter == '_')
            name += '_';
    }
    return name;
}

std::string EventsSO::getHashedKey(std::string_view i_EventName, eAnalyticsServices i_Service, ePartners i_Partner)
{
    return fmt::format("{0}_{1}_{2}", i_EventName, engine::EnumName(i_Service), engine::EnumName(i_Partner));
}

std::string EventsSO::ConvertEntryName(std::string_view i_EventName, eAnalyticsServices i_Service,
                                       ePartners i_Partner) const
{
    const auto entry = m_HashedEvents.find(getHashedKey(i_EventName, i_Service, i_Partner));
    return entry == m_HashedEvents.end() ? std::string(i_EventName)
                                         : ExtendedMethods::ToAllowedEventName(entry->second);
}

void EventsSO::ConvertStringObjectPair(EventNameObjectPair& io_Pair, eAnalyticsServices i_Service,
                                       ePartners i_Partner) const
{
    OptionalText value;
    const auto* text = std::get_if<std::string>(&io_Pair.OriginalValue());
    // Currency codes stay as built. For them, and for values that are not text, value stays empty
    // and SetConverted leaves the converted value alone.
    if (text && io_Pair.OriginalName() != EventsNamesDefault::k_Type_iAP_IsoCurrencyCode.Name)
        value = ConvertEntryName(*text, i_Service, i_Partner);
    io_Pair.SetConverted(ConvertEntryName(io_Pair.OriginalName(), i_Service, i_Partner), std::move(value));
}

}  // namespace MirvaneSDKSlim::Analytics
