/*
 * Builds event parameters from a key and a value, and turns them into pairs for the services. The
 * helper overloads end in make, which stores each value through one of the three setters.
 */
#include "services/analytics/records/kv.h"

#include "engine/base/Format.h"
#include "services/analytics/records/EventNameObjectPair.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

// T is deduced from the setter alone, so an int given with SetValueLong is widened instead of
// causing a conflict.
template <class T>
kv make(std::string i_Key, void (kv::*i_Set)(T), std::type_identity_t<T> i_Value)
{
    kv parameter;
    parameter.key = std::move(i_Key);
    (parameter.*i_Set)(std::move(i_Value));
    return parameter;
}

}  // namespace

std::optional<platform::Parameters::value_type> kv::ToTuple() const
{
    if (std::holds_alternative<std::monostate>(m_Value))
        return std::nullopt;
    return std::pair(key, m_Value);
}

EventNameObjectPair* kv::ToKeyValuePair() const
{
    const auto tuple = ToTuple();
    return tuple ? EventNameObjectPair::CreatePooled(tuple->first, tuple->second) : nullptr;
}

kv kvHelper::kv(std::string i_Key, std::string i_Value)
{
    return make(std::move(i_Key), &Analytics::kv::SetValueString, std::move(i_Value));
}

kv kvHelper::kv(std::string i_Key, const char* i_Value)
{
    // The text must not be null, as std::string can't be built from that.
    return kv(std::move(i_Key), std::string(i_Value));
}

kv kvHelper::kv(std::string i_Key, int i_Value)
{
    return make(std::move(i_Key), &Analytics::kv::SetValueLong, i_Value);
}

kv kvHelper::kv(std::string i_Key, float i_Value)
{
    // Widening keeps the float's rounding: 0.1f is stored as about 0.100000001.
    return make(std::move(i_Key), &Analytics::kv::SetValueDouble, i_Value);
}

kv kvHelper::kv(std::string i_Key, bool i_Value)
{
    return kv(std::move(i_Key), engine::ToText(i_Value));
}

}  // namespace MirvaneSDKSlim::Analytics
