#pragma once

#include "platform/analytics/Parameters.h"

namespace MirvaneSDKSlim::Analytics {

class EventNameObjectPair;

/// One parameter of a free-form event: a text, a whole number, a real number, or nothing yet.
class kv {
public:
    std::string key;

    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsLong() const { return std::holds_alternative<std::int64_t>(m_Value); }
    bool IsDouble() const { return std::holds_alternative<double>(m_Value); }

    /// The kinds that are not set read as empty or 0.
    std::string valueString() const { return valueOr<std::string>(); }
    std::int64_t valueLong() const { return valueOr<std::int64_t>(); }
    double valueDouble() const { return valueOr<double>(); }

    void SetValueString(std::string i_Value) { m_Value = std::move(i_Value); }
    void SetValueLong(std::int64_t i_Value) { m_Value = i_Value; }
    void SetValueDouble(double i_Value) { m_Value = i_Value; }
    void ClearValues() { m_Value = {}; }

    /// None while no value is set.
    std::optional<platform::Parameters::value_type> ToTuple() const;
    /// A pooled pair; null while no value is set.
    EventNameObjectPair* ToKeyValuePair() const;

private:
    template <class T>
    T valueOr() const
    {
        const T* value = std::get_if<T>(&m_Value);
        return value ? *value : T();
    }

    platform::ParameterValue m_Value;
};

struct kvHelper {
    static Analytics::kv kv(std::string i_Key, std::string i_Value);
    /// Without this one a literal would be taken for a bool.
    static Analytics::kv kv(std::string i_Key, const char* i_Value);
    static Analytics::kv kv(std::string i_Key, int i_Value);
    static Analytics::kv kv(std::string i_Key, float i_Value);
    /// Holds the text "True" or "False".
    static Analytics::kv kv(std::string i_Key, bool i_Value);
};

}  // namespace MirvaneSDKSlim::Analytics
