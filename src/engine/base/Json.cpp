/*
 * Turns JSON text into a Json tree and back, and checks each value when it is asked for. Parse
 * lets nlohmann read the text, then JsonCodec copies the document into Json nodes, giving each a
 * key and a place, so that a later failure can name the spot. Dump copies the tree back into a
 * document and prints that. Array items and object members share m_Children; the tag in m_Value
 * tells which they are.
 */
#include "engine/base/Json.h"

#include "engine/base/Errors.h"
#include "engine/base/Numbers.h"

#include <charconv>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

struct JsonCodec {
    using Document = nlohmann::ordered_json;
    static constexpr int c_MAX_DEPTH = 100;

    static Json Read(const Document& i_Value, std::string i_Place, int i_Depth)
    {
        Json json = readShallow(i_Value);
        // Set before the depth check, since Fail puts the place in its message. The root has depth
        // 0, so a value 100 levels below it passes and one at 101 fails.
        json.m_Place = std::move(i_Place);
        if (i_Depth > c_MAX_DEPTH)
            json.Fail("is nested too deeply");
        if (!i_Value.is_structured())
            return json;
        for (const auto& [key, child] : i_Value.items()) {
            // For an array, nlohmann gives the index as the key, so the third item of "a.json:
            // Keys" gets the place "a.json: Keys[2]".
            const std::string place = json.IsArray() ? fmt::format("{}[{}]", json.m_Place, key) : json.placeOf(key);
            json.m_Children.push_back(Read(child, place, i_Depth + 1));
            json.m_Children.back().m_Key = key;
        }
        return json;
    }

    static Document Write(const Json& i_Json)
    {
        Document value;
        // The visit picks a write overload by the stored type. For null the overload does nothing,
        // as a new Document is null already.
        std::visit([&](const auto& i_Value) { write(i_Value, i_Json, value); }, i_Json.m_Value);
        return value;
    }

private:
    static Json readShallow(const Document& i_Value)
    {
        using Type = Document::value_t;
        switch (i_Value.type()) {
        case Type::boolean: return i_Value.get<bool>();
        case Type::number_integer: return i_Value.get<int64_t>();
        case Type::number_unsigned:
            // The parser stores whole numbers without a minus sign as unsigned, so 5 comes this
            // way too. Above the int64_t range the value becomes a double, which may round it.
            return i_Value.get<uint64_t>() > INT64_MAX ? Json(i_Value.get<double>()) : Json(i_Value.get<int64_t>());
        case Type::number_float: return i_Value.get<double>();
        case Type::string: return i_Value.get<std::string>();
        case Type::array: return Json::Array();
        case Type::object: return Json::Object();
        default: return {};
        }
    }

    static void write(const auto& i_Scalar, const Json&, Document& o_Value) { o_Value = i_Scalar; }
    static void write(const std::monostate&, const Json&, Document&) {}

    static void write(const Json::ArrayTag&, const Json& i_Json, Document& o_Value)
    {
        // Assigned before the loop so that an array without items is written as [] and not as
        // null.
        o_Value = Document::array();
        for (const Json& item : i_Json.m_Children)
            o_Value.push_back(Write(item));
    }

    static void write(const Json::ObjectTag&, const Json& i_Json, Document& o_Value)
    {
        o_Value = Document::object();
        for (const Json& member : i_Json.m_Children)
            o_Value[member.m_Key] = Write(member);
    }
};

Json::Json(float i_Value)
{
    // A plain widening of 0.1f gives 0.10000000149; going through its shortest text "0.1" gives
    // the double nearest to 0.1.
    char text[32];
    double widened = i_Value;
    std::from_chars(text, std::to_chars(text, std::end(text), i_Value).ptr, widened);
    m_Value = widened;
}

Json Json::Array(std::initializer_list<Json> i_Items)
{
    Json array;
    array.m_Value = ArrayTag{};
    array.m_Children = i_Items;
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> i_Members)
{
    Json object;
    object.m_Value = ObjectTag{};
    // Goes through Set, so a repeated key keeps its first position and takes its last value.
    for (const auto& [key, value] : i_Members)
        object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view i_Text, std::string_view i_Source)
{
    try {
        // The root's place ends with a colon, as in "a.json:". Fail and placeOf look for that
        // colon to choose their separators.
        return JsonCodec::Read(JsonCodec::Document::parse(i_Text, nullptr, true, true), fmt::format("{}:", i_Source),
                               0);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view what = error.what();
        // Cuts the library's leading "[json.exception...]" tag. Without a bracket, npos + 1 is 0
        // and the whole message stays.
        throw DataError(fmt::format("{}: is not JSON:{}", i_Source, what.substr(what.find(']') + 1)));
    }
}

std::string Json::Dump(bool i_IsIndented) const
{
    // Text outside ASCII is written as it is, and invalid UTF-8 becomes the replacement character
    // instead of throwing.
    return JsonCodec::Write(*this).dump(i_IsIndented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::as(std::string_view i_Rule) const
{
    if (!std::holds_alternative<T>(m_Value))
        Fail(i_Rule);
    return std::get<T>(m_Value);
}

bool Json::AsBool() const
{
    return as<bool>("must be true or false");
}

int Json::AsInt() const
{
    // Saturate changes only what lies outside 32 bits: 3000000000 becomes 2147483647, differs, and
    // fails.
    if (Saturate(AsInt64()) != AsInt64())
        Fail("must fit in 32 bits");
    return static_cast<int>(AsInt64());
}

int64_t Json::AsInt64() const
{
    return as<int64_t>("must be a whole number");
}

float Json::AsFloat() const
{
    // Compared as a double, because converting a value beyond float's range is undefined.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max())
        Fail("is too large");
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    // A whole number is accepted too, so 3 reads as 3.0.
    return IsInteger() ? static_cast<double>(AsInt64()) : as<double>("must be a number");
}

const std::string& Json::AsText() const
{
    return as<std::string>("must be a text");
}

const std::vector<Json>& Json::Items() const
{
    as<ArrayTag>("must be a list");
    return m_Children;
}

const std::vector<Json>& Json::Members() const
{
    as<ObjectTag>("must be an object");
    return m_Children;
}

const Json* Json::Find(std::string_view i_Key) const
{
    // Members throws for anything but an object, so null means only a missing key. The pointer
    // leads into m_Children and may dangle after a later Set or Append.
    const auto found = std::ranges::find(Members(), i_Key, &Json::m_Key);
    return found == m_Children.end() ? nullptr : &*found;
}

const Json& Json::operator[](std::string_view i_Key) const
{
    const Json* member = Find(i_Key);
    Expect(member, i_Key, "is missing");
    return *member;
}

Json& Json::Append(Json i_Item)
{
    Require(IsArray(), "Json::Append needs an array");
    m_Children.push_back(std::move(i_Item));
    return *this;
}

Json& Json::Set(std::string_view i_Key, Json i_Value)
{
    i_Value.m_Key = i_Key;
    // A replaced member keeps its position. Find gives a const pointer, so its distance from the
    // start serves as the index.
    if (const Json* member = Find(i_Key))
        m_Children[member - m_Children.data()] = std::move(i_Value);
    else
        m_Children.push_back(std::move(i_Value));
    return *this;
}

void Json::Fail(std::string_view i_Rule) const
{
    throw DataError(fmt::format("{}{} {}", m_Place, m_Place.ends_with(':') ? "" : ":", i_Rule));
}

void Json::Expect(bool i_Holds, std::string_view i_Key, std::string_view i_Rule) const
{
    // The place is built from the key, not from a member, so a missing one can be named: "a.json:
    // Radius: is missing".
    if (!i_Holds)
        throw DataError(fmt::format("{}: {}", placeOf(i_Key), i_Rule));
}

void Json::AllowOnly(std::initializer_list<std::string_view> i_Keys) const
{
    for (const Json& member : Members())
        if (std::ranges::find(i_Keys, member.m_Key) == i_Keys.end())
            member.Fail("is not a known key");
}

std::string Json::placeOf(std::string_view i_Key) const
{
    return fmt::format("{}{}{}", m_Place, m_Place.ends_with(':') ? ' ' : '.', i_Key);
}

}  // namespace engine
