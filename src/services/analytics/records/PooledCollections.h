#pragma once

#include "platform/analytics/Parameters.h"
#include "services/analytics/records/TimedPoolManager.h"

namespace MirvaneSDKSlim::Analytics {

using OptionalText = std::optional<std::string>;

template <class TListType>
class PooledList final : public TimedPoolObject<PooledList<TListType>> {
public:
    static constexpr int c_LIST_CAPACITY = 20;

    PooledList() { m_List.reserve(c_LIST_CAPACITY); }

    /// An empty list, on loan from the pool.
    static std::vector<TListType>& CreatePooled()
    {
        auto& list = PooledList::createObject()->m_List;
        list.clear();
        return list;
    }

private:
    std::vector<TListType> m_List;
};

/// A dictionary is a list of entries: services receive their parameters in the order of the event's details.
template <class TKey, class TValue>
using PooledDictionary = PooledList<typename platform::OrderedDictionary<TKey, TValue>::value_type>;

using StringListPooled = PooledList<std::string>;
using StringObjectDictionary = PooledDictionary<std::string, platform::ParameterValue>;
using StringStringDictionary = PooledDictionary<std::string, OptionalText>;

}  // namespace MirvaneSDKSlim::Analytics
