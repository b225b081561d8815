/*
 * Turns price text into whole units and a decimal count, and back.
 */
#include "platform/store/Product.h"

#include "engine/base/Format.h"

namespace platform {

std::optional<Price> Price::Parse(std::string_view i_Text)
{
    std::string digits(i_Text);
    int decimals = 0;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // For "4.99", point is 1 and 3 - 1 gives 2.
        decimals = static_cast<int>(digits.size() - point);
    }
    const auto units = engine::ParseInteger(digits);
    if (!units || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return Price{*units, decimals};
}

std::string Price::ToText() const
{
    // Padding 5 units with 2 decimals to "005" leaves a digit before the point: "0.05".
    std::string text = engine::ToText(Units, engine::Format("D{0}", Decimals + 1));
    if (Decimals > 0)
        text.insert(text.size() - Decimals, ".");
    return text;
}

}  // namespace platform
