#pragma once

#include "services/analytics/records/PooledCollections.h"

#include <string_view>

namespace MirvaneSDKSlim::Analytics {

/// One detail of an event: as it was built, and as the module that is sending it has translated it.
class EventNameObjectPair final : public TimedPoolObject<EventNameObjectPair> {
public:
    static EventNameObjectPair* CreatePooled(std::string_view i_OriginalName, platform::ParameterValue i_Value);

    const std::string& OriginalName() const { return m_OriginalName; }
    const std::string& ConvertedName() const { return m_ConvertedName; }
    const platform::ParameterValue& OriginalValue() const { return m_OriginalValue; }
    const platform::ParameterValue& ConvertedValue() const { return m_ConvertedValue; }

    /// Without a value, the converted value stays as it is.
    void SetConverted(std::string i_ConvertedName, OptionalText i_Value = std::nullopt);

private:
    std::string m_OriginalName;
    std::string m_ConvertedName;
    platform::ParameterValue m_OriginalValue;
    platform::ParameterValue m_ConvertedValue;
};

/// The details of one event. The list and its pairs are on loan from the pool: copy what you want to keep.
using DetailList = std::vector<EventNameObjectPair*>;
using EventNameObjectPairListPooled = PooledList<EventNameObjectPair*>;

}  // namespace MirvaneSDKSlim::Analytics
