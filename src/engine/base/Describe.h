#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>

// Boost's macro opens a marker namespace, which is ambiguous once two inline namespaces have it. This one does not.
#undef BOOST_DESCRIBE_ENUM
#define BOOST_DESCRIBE_ENUM(E, ...)                                                                                    \
    [[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(E)                                                                      \
        BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, E, __VA_ARGS__) BOOST_DESCRIBE_ENUM_END(E)

// A type described once is known by its members' names to JSON, XML and look-ups.
//     BOOST_DESCRIBE_ENUM(eMood, Calm, Angry)                   after an enum, in its namespace
//     BOOST_DESCRIBE_STRUCT(Lamp, (Base), (Period, Tint))       after a struct, in its namespace
//     BOOST_DESCRIBE_CLASS(Lamp, (Base), (Period), (), (m_Id))  inside a class: public, protected, private members
namespace engine {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, value)` for each enumerator, in order.
template <DescribedEnum Enum, class Visit>
void ForEachEnumerator(Visit&& i_Visit)
{
    [&]<template <class...> class List, class... Entries>(List<Entries...>) {
        (i_Visit(std::string_view(Entries::name), Entries::value), ...);
    }(boost::describe::describe_enumerators<Enum>());
}

/// Calls `visit(name, field)` for each described field, those of the bases first.
template <class Record, class Visit>
void ForEachField(Record& io_Record, Visit&& i_Visit)
{
    using namespace boost::describe;
    [&]<template <class...> class List, class... Fields>(List<Fields...>) {
        (i_Visit(std::string_view(Fields::name), io_Record.*Fields::pointer), ...);
    }(describe_members<std::remove_const_t<Record>, mod_any_access | mod_inherited>());
}

/// The enumerator's name, or the number of a value that has none.
template <DescribedEnum Enum>
std::string EnumName(Enum i_Value)
{
    const char* name = boost::describe::enum_to_string(i_Value, nullptr);
    return name ? name : std::to_string(static_cast<int>(i_Value));
}

template <DescribedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view i_Name)
{
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view i_Candidate, Enum i_Value) {
        if (i_Candidate == i_Name)
            found = i_Value;
    });
    return found;
}

}  // namespace engine
