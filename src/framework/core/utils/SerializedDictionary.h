#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/core/Sdk.h"

#include <algorithm>
#include <vector>

namespace engine {
template <class T>
Json ToJson(const T& i_Value);
}

namespace MirvaneSDKSlim::inline Core {

/// A small map that keeps the order of insertion, and whose stored form is two parallel lists. Look-ups walk the
/// entries; adding or removing one ends all references to the others.
template <class TKey, class TValue>
class SerializedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> i_Entries)
    {
        for (const auto& [key, value] : i_Entries)
            Set(key, value);
    }

    int Count() const { return static_cast<int>(m_Entries.size()); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    /// Null when the key is absent.
    TValue* Find(const auto& i_Key) { return find(*this, i_Key); }
    const TValue* Find(const auto& i_Key) const { return find(*this, i_Key); }
    bool ContainsKey(const auto& i_Key) const { return Find(i_Key) != nullptr; }
    /// The key must be present.
    TValue& At(const auto& i_Key) { return require(Find(i_Key)); }
    const TValue& At(const auto& i_Key) const { return require(Find(i_Key)); }

    /// The key must be absent.
    TValue& Add(TKey i_Key, TValue i_Value)
    {
        engine::Require(!ContainsKey(i_Key), "the dictionary has that key already: use Set to replace its value");
        return m_Entries.emplace_back(std::move(i_Key), std::move(i_Value)).second;
    }

    TValue& Set(TKey i_Key, TValue i_Value)
    {
        TValue* held = Find(i_Key);
        return held ? (*held = std::move(i_Value)) : Add(std::move(i_Key), std::move(i_Value));
    }

    bool Remove(const TKey& i_Key)
    {
        return std::erase_if(m_Entries, [i_Key](const Entry& i_Entry) { return i_Entry.first == i_Key; }) > 0;
    }

    void Clear() { m_Entries.clear(); }

    /// Fills the lists from the map.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : m_Entries) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Fills the map from the lists. A repeated key ends with its last value; keys without a value are dropped.
    void OnAfterDeserialize()
    {
        if (keyData.size() > valueData.size())
            engine::Log::Error("SerializedDictionary: OnAfterDeserialize: dropped {} keys without a value",
                               keyData.size() - valueData.size());
        Clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
            Set(keyData[i], valueData[i]);
    }

    /// {"keyData": [...], "valueData": [...]}. Whoever uses these two includes engine/base/Serialize.h.
    void ReadFrom(const engine::Json& i_Json)
    {
        i_Json.AllowOnly({"keyData", "valueData"});
        ReadJson(i_Json["keyData"], keyData);
        ReadJson(i_Json["valueData"], valueData);
        OnAfterDeserialize();
    }

    engine::Json ToJson() const
    {
        SerializedDictionary stored = *this;
        stored.OnBeforeSerialize();
        return engine::Json::Object(
            {{"keyData", engine::ToJson(stored.keyData)}, {"valueData", engine::ToJson(stored.valueData)}});
    }

private:
    static auto* find(auto& io_Self, const auto& i_Key)
    {
        const auto found = std::ranges::find_if(io_Self, [&](const Entry& i_Entry) { return i_Entry.first == i_Key; });
        return found == io_Self.end() ? nullptr : &found->second;
    }

    static auto& require(auto* i_Value)
    {
        engine::Require(i_Value, "the dictionary has no such key: add it first, or use Find");
        return *i_Value;
    }

    std::vector<Entry> m_Entries;
};

}  // namespace MirvaneSDKSlim::inline Core

/// The game's name for it.
template <class TKey, class TValue>
using KeltoSerializedDictionary = sdk::SerializedDictionary<TKey, TValue>;
