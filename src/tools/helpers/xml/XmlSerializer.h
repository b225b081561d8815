#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/base/Object.h"
#include "tools/helpers/xml/XmlElement.h"

#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <fmt/core.h>

/// Numbers, texts, described enums and records, vectors, colours, lists and optional fields, to and from XML.
/// Of a record it takes the public fields, and the properties that have both a public `X()` and a public `SetX()`.
namespace XmlSerializer {
namespace detail {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Vector = std::same_as<T, glm::vec<T::length(), typename T::value_type>>;

constexpr bool isSetterOf(std::string_view i_Function, std::string_view i_Getter)
{
    constexpr std::string_view k_Prefix = "Set";
    return i_Function.starts_with(k_Prefix) && i_Function.substr(k_Prefix.size()) == i_Getter;
}

/// Calls `visit(name, value)` for each member. Unless the record is const, what the visitor changes is kept.
template <class Record, class Visit>
void forEachMember(Record& io_Record, Visit i_Visit)
{
    using namespace boost::describe;
    using boost::mp11::mp_for_each;
    using Type = std::remove_const_t<Record>;

    if constexpr (Vector<Type>) {
        for (int axis = 0; axis < Type::length(); ++axis)
            i_Visit(std::string_view("xyzw").substr(axis, 1), io_Record[axis]);
    } else if constexpr (std::is_same_v<Type, engine::Color>) {
        i_Visit("r", io_Record.r);
        i_Visit("g", io_Record.g);
        i_Visit("b", io_Record.b);
        i_Visit("a", io_Record.a);
    } else {
        using Functions = describe_members<Type, mod_public | mod_inherited | mod_function>;
        mp_for_each<describe_members<Type, mod_public | mod_inherited>>(
            [&]<class Field>(Field) { i_Visit(Field::name, io_Record.*Field::pointer); });
        mp_for_each<Functions>([&]<class Getter>(Getter) {
            mp_for_each<Functions>([&]<class Setter>(Setter) {
                if constexpr (isSetterOf(Setter::name, Getter::name)) {
                    auto value = (io_Record.*Getter::pointer)();
                    i_Visit(Getter::name, value);
                    if constexpr (!std::is_const_v<Record>)
                        (io_Record.*Setter::pointer)(std::move(value));
                }
            });
        });
    }
}

}  // namespace detail

/// The name of a root element, or of a list's items: "int", "Vector3", "ArrayOfVector3".
template <class T>
std::string NameOf()
{
    if constexpr (detail::List<T>) {
        std::string item = NameOf<typename T::value_type>();
        item[0] = static_cast<char>(std::toupper(item[0]));
        return "ArrayOf" + item;
    } else if constexpr (detail::Vector<T>) {
        return fmt::format("Vector{}{}", T::length(), std::is_integral_v<typename T::value_type> ? "Int" : "");
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else {
        std::string name = engine::TypeName(typeid(T));
        std::erase_if(name, [](unsigned char i_Letter) { return !std::isalnum(i_Letter) && i_Letter != '_'; });
        return name;
    }
}

/// An optional field without a value is left out.
template <class T>
XmlElement Write(const T& i_Value, std::string_view i_Name)
{
    XmlElement element{.Name = std::string(i_Name), .IsList = detail::List<T>};
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        element.Text = fmt::format("{}", i_Value);
    } else if constexpr (std::is_enum_v<T>) {
        element.Text = engine::EnumName(i_Value);
    } else if constexpr (detail::List<T>) {
        const std::string itemName = NameOf<typename T::value_type>();
        for (const typename T::value_type& item : i_Value)
            element.Children.push_back(Write(item, itemName));
    } else {
        detail::forEachMember(i_Value, [&]<class Member>(std::string_view i_Member, const Member& i_Held) {
            if constexpr (!detail::Optional<Member>)
                element.Children.push_back(Write(i_Held, i_Member));
            else if (i_Held)
                element.Children.push_back(Write(*i_Held, i_Member));
        });
    }
    return element;
}

/// A member without an element keeps its default; an element without a member is passed over. Throws DataError.
template <class T>
T Read(const XmlElement& i_Element)
{
    T value{};
    if constexpr (std::is_same_v<T, std::string>) {
        value = i_Element.Text;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = i_Element.Token() == "true" || (i_Element.Token() != "false" && Read<int>(i_Element) != 0);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::string_view token = i_Element.Token();
        const auto [end, error] = std::from_chars(token.begin(), token.end(), value);
        if (error != std::errc() || end != token.end())
            i_Element.Fail("does not hold a value of its type");
    } else if constexpr (std::is_enum_v<T>) {
        const auto named = engine::ParseEnum<T>(i_Element.Token());
        value = named ? *named : static_cast<T>(Read<std::underlying_type_t<T>>(i_Element));
    } else if constexpr (detail::Optional<T>) {
        value = Read<typename T::value_type>(i_Element);
    } else if constexpr (detail::List<T>) {
        const std::string itemName = NameOf<typename T::value_type>();
        for (const XmlElement& item : i_Element.Children)
            if (item.Name == itemName)
                value.push_back(Read<typename T::value_type>(item));
    } else {
        detail::forEachMember(value, [&]<class Member>(std::string_view i_Member, Member& o_Held) {
            if (const XmlElement* child = i_Element.Find(i_Member))
                o_Held = Read<Member>(*child);
        });
    }
    return value;
}

/// The value under its type's name. A pointer or an optional stands for what it holds, and must hold something.
template <class T>
XmlElement WriteRoot(const T& i_Value)
{
    if constexpr (requires { *i_Value; })
        return WriteRoot(*i_Value);
    else
        return Write(i_Value, NameOf<T>());
}

}  // namespace XmlSerializer
