#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value that knows where it came from. Asking it for what it is not throws DataError, with a message such as
/// "GameConfig.json: Input.Radius: must be a number". An object keeps its members in order.
class Json {
public:
    Json() = default;
    Json(bool i_Value) : m_Value(i_Value) {}
    Json(int i_Value) : m_Value(int64_t{i_Value}) {}
    Json(int64_t i_Value) : m_Value(i_Value) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float i_Value);
    Json(double i_Value) : m_Value(i_Value) {}
    Json(std::string i_Text) : m_Value(std::move(i_Text)) {}
    Json(std::string_view i_Text) : Json(std::string(i_Text)) {}
    Json(const char* i_Text) : Json(std::string(i_Text)) {}

    static Json Array(std::initializer_list<Json> i_Items = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> i_Members = {});
    /// The source names the text in messages. Comments are allowed.
    static Json Parse(std::string_view i_Text, std::string_view i_Source = "text");
    /// On one line without blanks, or indented.
    std::string Dump(bool i_IsIndented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_Value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(m_Value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<ArrayTag>(m_Value); }
    bool IsObject() const { return std::holds_alternative<ObjectTag>(m_Value); }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// An array's items.
    const std::vector<Json>& Items() const;
    /// An object's members; each knows its Key.
    const std::vector<Json>& Members() const;
    const std::string& Key() const { return m_Key; }
    /// Null when the object has no such member.
    const Json* Find(std::string_view i_Key) const;
    /// A member that must be there.
    const Json& operator[](std::string_view i_Key) const;

    Json& Append(Json i_Item);
    Json& Set(std::string_view i_Key, Json i_Value);

    /// Throws DataError naming this place and the rule, as in "must be above 0".
    [[noreturn]] void Fail(std::string_view i_Rule) const;
    /// Unless the rule holds, fails at the member of that key, which need not be present.
    void Expect(bool i_Holds, std::string_view i_Key, std::string_view i_Rule) const;
    void AllowOnly(std::initializer_list<std::string_view> i_Keys) const;

private:
    struct ArrayTag {};
    struct ObjectTag {};
    friend struct JsonCodec;

    template <class T>
    const T& as(std::string_view i_Rule) const;
    std::string placeOf(std::string_view i_Key) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, ArrayTag, ObjectTag> m_Value;
    std::vector<Json> m_Children;
    std::string m_Key;
    std::string m_Place;
};

}  // namespace engine
