#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Json.h"

#include <map>

// Described types to and from JSON. Slow to compile for a large tree: include it from source files only.
//
// Vectors are lists of numbers, colours "#RRGGBB" or "#RRGGBBAA", enums names or numbers, maps objects.
// A type with its own form has `void ReadFrom(const Json&)` and `Json ToJson() const`.
// A record with rules has `void Check(const Json&) const`, which runs once it is read and calls Json::Expect.
namespace engine {

/// Authored data must not hold unknown keys; a stored record may come from another version of the game.
enum class eUnknownKeys { Refuse, Ignore };

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool c_IS = false;
template <template <class...> class Template, class... Args>
inline constexpr bool c_IS<Template<Args...>, Template> = true;

template <class T>
concept GlmVector = requires
{
    typename T::bool_type;
};

template <class T>
void readScalar(const Json& i_Json, T& o_Value)
{
    if constexpr (std::is_same_v<T, bool>)
        o_Value = i_Json.AsBool();
    else if constexpr (std::is_same_v<T, int>)
        o_Value = i_Json.AsInt();
    else if constexpr (std::is_same_v<T, int64_t>)
        o_Value = i_Json.AsInt64();
    else if constexpr (std::is_same_v<T, float>)
        o_Value = i_Json.AsFloat();
    else if constexpr (std::is_same_v<T, double>)
        o_Value = i_Json.AsDouble();
    else
        o_Value = i_Json.AsText();
}

template <class Enum>
Enum readEnum(const Json& i_Json, const std::string& i_Name)
{
    if (const auto value = ParseEnum<Enum>(i_Name))
        return *value;
    std::string rule = "must be one of";
    ForEachEnumerator<Enum>([&](std::string_view i_Known, Enum) { rule.append(" ").append(i_Known); });
    i_Json.Fail(rule);
}

inline Color readColor(const Json& i_Json)
{
    if (const auto color = Color::Parse(i_Json.AsText()))
        return *color;
    i_Json.Fail("must be a colour such as \"#FF4F9A\"");
}

}  // namespace detail

/// Reads over the value's present contents: a field without a key keeps its default. Throws DataError.
template <class T>
void ReadJson(const Json& i_Json, T& io_Value, eUnknownKeys i_Unknown = eUnknownKeys::Refuse);

namespace detail {

template <GlmVector T>
void readVector(const Json& i_Json, T& o_Value)
{
    if (std::ssize(i_Json.Items()) != T::length())
        i_Json.Fail("must be a list of " + std::to_string(T::length()) + " numbers");
    for (int axis = 0; axis < T::length(); ++axis)
        readScalar(i_Json.Items()[axis], o_Value[axis]);
}

template <class List>
void readList(const Json& i_Json, List& o_List, eUnknownKeys i_Unknown)
{
    o_List.clear();
    for (const Json& item : i_Json.Items()) {
        typename List::value_type value{};
        ReadJson(item, value, i_Unknown);
        o_List.push_back(std::move(value));
    }
}

template <class Map>
void readMap(const Json& i_Json, Map& o_Map, eUnknownKeys i_Unknown)
{
    o_Map.clear();
    for (const Json& member : i_Json.Members()) {
        if constexpr (std::is_enum_v<typename Map::key_type>)
            ReadJson(member, o_Map[readEnum<typename Map::key_type>(member, member.Key())], i_Unknown);
        else
            ReadJson(member, o_Map[member.Key()], i_Unknown);
    }
}

template <class Record>
void readRecord(const Json& i_Json, Record& io_Record, eUnknownKeys i_Unknown)
{
    for (const Json& member : i_Json.Members()) {
        bool isKnown = false;
        ForEachField(io_Record, [&](std::string_view i_Name, auto& io_Field) {
            if (i_Name == member.Key() && !std::exchange(isKnown, true))
                ReadJson(member, io_Field, i_Unknown);
        });
        if (!isKnown && i_Unknown == eUnknownKeys::Refuse)
            member.Fail("is not a known key");
    }
}

}  // namespace detail

template <class T>
void ReadJson(const Json& i_Json, T& io_Value, eUnknownKeys i_Unknown)
{
    if constexpr (requires { io_Value.ReadFrom(i_Json); })
        io_Value.ReadFrom(i_Json);
    else if constexpr (std::is_same_v<T, Color>)
        io_Value = detail::readColor(i_Json);
    else if constexpr (std::is_enum_v<T>)
        io_Value = detail::readEnum<T>(i_Json, i_Json.IsInteger() ? EnumName(T(i_Json.AsInt())) : i_Json.AsText());
    else if constexpr (detail::GlmVector<T>)
        detail::readVector(i_Json, io_Value);
    else if constexpr (detail::c_IS<T, std::optional>)
        i_Json.IsNull() ? io_Value.reset() : ReadJson(i_Json, io_Value.emplace(), i_Unknown);
    else if constexpr (detail::c_IS<T, std::vector>)
        detail::readList(i_Json, io_Value, i_Unknown);
    else if constexpr (detail::c_IS<T, std::map>)
        detail::readMap(i_Json, io_Value, i_Unknown);
    else if constexpr (DescribedRecord<T>)
        detail::readRecord(i_Json, io_Value, i_Unknown);
    else
        detail::readScalar(i_Json, io_Value);
    if constexpr (requires { io_Value.Check(i_Json); })
        io_Value.Check(i_Json);
}

template <class T>
T FromJson(const Json& i_Json, eUnknownKeys i_Unknown = eUnknownKeys::Refuse)
{
    T value{};
    ReadJson(i_Json, value, i_Unknown);
    return value;
}

/// The member of that key, or the fallback where there is none.
template <class T>
T MemberOr(const Json& i_Object, std::string_view i_Key, T i_Fallback)
{
    if (const Json* member = i_Object.Find(i_Key))
        ReadJson(*member, i_Fallback);
    return i_Fallback;
}

/// Fields in their described order; enums as numbers, but by name where they are a map's keys.
template <class T>
Json ToJson(const T& i_Value)
{
    Json json = detail::GlmVector<T> || detail::c_IS<T, std::vector> ? Json::Array() : Json::Object();
    if constexpr (requires { i_Value.ToJson(); }) {
        json = i_Value.ToJson();
    } else if constexpr (std::is_same_v<T, Color>) {
        json = i_Value.ToHex();
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<int>(i_Value);
    } else if constexpr (detail::GlmVector<T>) {
        for (int axis = 0; axis < T::length(); ++axis)
            json.Append(i_Value[axis]);
    } else if constexpr (detail::c_IS<T, std::optional>) {
        json = i_Value ? ToJson(*i_Value) : Json();
    } else if constexpr (detail::c_IS<T, std::vector>) {
        for (const typename T::value_type& item : i_Value)
            json.Append(ToJson(item));
    } else if constexpr (detail::c_IS<T, std::map>) {
        for (const auto& [key, value] : i_Value) {
            if constexpr (std::is_enum_v<typename T::key_type>)
                json.Set(EnumName(key), ToJson(value));
            else
                json.Set(key, ToJson(value));
        }
    } else if constexpr (DescribedRecord<T>) {
        ForEachField(i_Value, [&](std::string_view i_Name, const auto& i_Field) { json.Set(i_Name, ToJson(i_Field)); });
    } else {
        json = i_Value;
    }
    return json;
}

}  // namespace engine
