#include "tools/helpers/decimal/Decimal.h"

#include "engine/base/Errors.h"

#include <bit>

// The build of the library that we link takes numbers by value, and the rounding and the flags with each call.
#include <bid_conf.h>
#include <bid_functions.h>

namespace {

using Bits = std::array<uint64_t, 2>;

constexpr size_t c_LONGEST_TEXT = 64;

BID_UINT128 toNumber(const Bits& i_Bits)
{
    return std::bit_cast<BID_UINT128>(i_Bits);
}

int placesOf(const Bits& i_Bits)
{
    _IDEC_flags flags = 0;
    return -bid128_quantexp(toNumber(i_Bits), &flags);
}

}  // namespace

Decimal::Decimal(int64_t i_Digits, int i_Places)
{
    engine::Require(i_Places >= 0 && i_Places <= c_MOST_PLACES, "A decimal has from 0 to 28 places.");
    _IDEC_flags flags = 0;
    m_Bits =
        std::bit_cast<Bits>(bid128_scalbn(bid128_from_int64(i_Digits), -i_Places, BID_ROUNDING_TO_NEAREST, &flags));
}

std::optional<Decimal> Decimal::Parse(std::string_view i_Text)
{
    const std::string_view number = i_Text.substr(i_Text.starts_with('-') || i_Text.starts_with('+') ? 1 : 0);
    if (number.find_first_not_of("0123456789.") != number.npos || number.find_first_not_of('.') == number.npos)
        return std::nullopt;

    std::string text(i_Text);
    _IDEC_flags flags = 0;
    const BID_UINT128 parsed = bid128_from_string(text.data(), BID_ROUNDING_TO_NEAREST, &flags);
    if (!bid128_isFinite(parsed))
        return std::nullopt;
    Decimal decimal;
    decimal.m_Bits = std::bit_cast<Bits>(parsed);
    return decimal;
}

std::string Decimal::ToString() const
{
    std::array<char, c_LONGEST_TEXT> buffer{};
    _IDEC_flags flags = 0;
    bid128_to_string(buffer.data(), toNumber(m_Bits), &flags);

    const std::string_view scientific = buffer.data();  // As in "+2345E-3".
    std::string digits(scientific.substr(1, scientific.find('E') - 1));
    if (const int places = placesOf(m_Bits); places > 0) {
        digits.insert(0, std::max<ptrdiff_t>(places + 1 - std::ssize(digits), 0), '0');
        digits.insert(digits.end() - places, '.');
    } else {
        digits.append(-places, '0');
    }
    return *this < Decimal() ? "-" + digits : digits;
}

Decimal Decimal::Rounded(int i_Places) const
{
    Decimal rounded(1, i_Places);
    if (placesOf(m_Bits) <= i_Places)
        return *this;
    _IDEC_flags flags = 0;
    rounded.m_Bits = std::bit_cast<Bits>(
        bid128_quantize(toNumber(m_Bits), toNumber(rounded.m_Bits), BID_ROUNDING_TIES_AWAY, &flags));
    return rounded;
}

std::weak_ordering Decimal::operator<=>(const Decimal& i_Other) const
{
    _IDEC_flags flags = 0;
    const BID_UINT128 mine = toNumber(m_Bits);
    const BID_UINT128 theirs = toNumber(i_Other.m_Bits);
    return bid128_quiet_greater(mine, theirs, &flags) <=> bid128_quiet_less(mine, theirs, &flags);
}
