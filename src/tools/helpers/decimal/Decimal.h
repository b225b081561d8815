#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit decimal number of up to 34 digits. It keeps its places: 2.50 equals 2.5 but reads "2.50".
class Decimal {
public:
    static constexpr int c_MOST_PLACES = 28;

    Decimal() : Decimal(0) {}
    /// The digits with the point that many places from their end: (2345, 3) is 2.345.
    explicit Decimal(int64_t i_Digits, int i_Places = 0);
    /// From a text such as "-2.345"; none for anything but a finite number.
    static std::optional<Decimal> Parse(std::string_view i_Text);

    /// With a point and no exponent, whatever the culture.
    std::string ToString() const;
    /// To at most that many places, from 0 to c_MOST_PLACES; halves go away from zero.
    Decimal Rounded(int i_Places) const;

    bool operator==(const Decimal& i_Other) const { return std::is_eq(*this <=> i_Other); }
    std::weak_ordering operator<=>(const Decimal& i_Other) const;

private:
    std::array<uint64_t, 2> m_Bits;
};

namespace NumberExtensions {

inline Decimal Rounded(Decimal i_Value, int i_Decimals)
{
    return i_Value.Rounded(i_Decimals);
}

}  // namespace NumberExtensions
