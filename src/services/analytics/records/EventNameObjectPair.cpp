/*
 * Fills a pooled pair with equal original and converted halves, and later replaces only the
 * converted half.
 */
#include "services/analytics/records/EventNameObjectPair.h"

namespace MirvaneSDKSlim::Analytics {

EventNameObjectPair* EventNameObjectPair::CreatePooled(std::string_view i_OriginalName,
                                                       platform::ParameterValue i_Value)
{
    EventNameObjectPair* pair = createObject();
    // Both halves start equal, so a value that is not translated can still be read through
    // ConvertedValue.
    pair->m_ConvertedName = pair->m_OriginalName = i_OriginalName;
    pair->m_ConvertedValue = pair->m_OriginalValue = std::move(i_Value);
    return pair;
}

void EventNameObjectPair::SetConverted(std::string i_ConvertedName, OptionalText i_Value)
{
    m_ConvertedName = std::move(i_ConvertedName);
    if (i_Value)
        m_ConvertedValue = *std::move(i_Value);
}

}  // namespace MirvaneSDKSlim::Analytics
