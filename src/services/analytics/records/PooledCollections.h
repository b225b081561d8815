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

    static std::vector<TListType>& CreatePooled() { return createList(); }

private:
    /// An empty list, on loan from the pool.
    static std::vector<TListType>& createList()
    {
        auto& list = PooledList::createObject()->m_List;
        list.clear();
        return list;
    }

    std::vector<TListType> m_List;
};

/// A dictionary is a list of entries: services receive their parameters in the order of the event's details.
template <class TKey, class TValue>
class PooledDictionary final : public TimedPoolObject<PooledDictionary<TKey, TValue>> {
public:
    static constexpr int c_DICTIONARY_CAPACITY = 20;

    PooledDictionary() { m_Dictionary.reserve(c_DICTIONARY_CAPACITY); }

    static platform::OrderedDictionary<TKey, TValue>& CreatePooled() { return createDictionary(); }

private:
    /// An empty dictionary, on loan from the pool.
    static platform::OrderedDictionary<TKey, TValue>& createDictionary()
    {
        auto& dictionary = PooledDictionary::createObject()->m_Dictionary;
        dictionary.clear();
        return dictionary;
    }

    platform::OrderedDictionary<TKey, TValue> m_Dictionary;
};

using StringListPooled = PooledList<std::string>;
using StringObjectDictionary = PooledDictionary<std::string, platform::ParameterValue>;
using StringStringDictionary = PooledDictionary<std::string, OptionalText>;

}  // namespace MirvaneSDKSlim::Analytics
