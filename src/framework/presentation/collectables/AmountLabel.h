#pragma once

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {

/// Shortens from 10,000 on: "12.35k", "1.23M".
std::string hideBigNumber(int i_Num);

/// What the components that write an amount on a label have in common.
class AmountLabel {
public:
    bool m_IsUseTextFormat = false;  ///< The label was built with a format, such as "+{0}", as its text.
    bool m_IsHideBigNumbers = true;  ///< Only with a format.

protected:
    void ShowAmount(engine::Text& io_Label, int i_Amount);

private:
    std::optional<std::string> m_TextFormat;
};

}  // namespace MirvaneSDKSlim
