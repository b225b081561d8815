/*
 * Converts between bytes and text by passing them through a bit buffer, eight bits at a time on
 * one side and six on the other. Both directions shift new bits in at the low end and take
 * finished ones from above the bitCount bits still waiting; older bits stay in the buffer and are
 * cut off when a digit or byte is taken.
 */
#include "engine/base/Base64.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view k_Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int c_DIGIT_BITS = 6;
constexpr int c_BYTE_BITS = 8;
constexpr size_t c_GROUP = 4;

}  // namespace

std::string EncodeBase64(std::string_view i_Bytes)
{
    std::string text;
    size_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : i_Bytes) {
        bits = bits << c_BYTE_BITS | byte;
        for (bitCount += c_BYTE_BITS; bitCount >= c_DIGIT_BITS; bitCount -= c_DIGIT_BITS)
            text.push_back(k_Digits[(bits >> (bitCount - c_DIGIT_BITS)) % k_Digits.size()]);
    }
    // One or two bytes past a multiple of three leave 2 or 4 bits, which zeros fill up to a digit:
    // the byte 0x41 gives 16 and 16, so "QQ==".
    if (bitCount > 0)
        text.push_back(k_Digits[(bits << (c_DIGIT_BITS - bitCount)) % k_Digits.size()]);
    // The outer remainder keeps a text that already fills its groups from gaining four more signs.
    return text.append((c_GROUP - text.size() % c_GROUP) % c_GROUP, '=');
}

std::optional<std::string> DecodeBase64(std::string i_Text)
{
    std::erase_if(i_Text, [](unsigned char i_Character) { return std::isspace(i_Character); });
    // Without any digit the search gives npos, and adding 1 wraps it to 0.
    const size_t digitCount = i_Text.find_last_not_of('=') + 1;
    if (i_Text.size() % c_GROUP != 0 || i_Text.size() - digitCount > 2)
        return std::nullopt;

    std::string bytes;
    size_t bits = 0;
    int bitCount = 0;
    for (const char character : std::string_view(i_Text).substr(0, digitCount)) {
        const size_t digit = k_Digits.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << c_DIGIT_BITS | digit;
        bitCount += c_DIGIT_BITS;
        if (bitCount >= c_BYTE_BITS) {
            bitCount -= c_BYTE_BITS;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace engine
