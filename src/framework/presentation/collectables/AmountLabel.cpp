/*
 * Writes amounts on labels, either as plain digits or through the label's own text used as a
 * format, with big numbers shortened on request.
 */
#include "framework/presentation/collectables/AmountLabel.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"

namespace MirvaneSDKSlim {

using namespace engine;

std::string hideBigNumber(int i_Num)
{
    struct Step {
        int From;
        double Unit;
        std::string_view Pattern;
    };
    static constexpr Step c_STEPS[] = {
        {100'000'000, 1e6, "0.#M"}, {1'000'000, 1e6, "0.##M"}, {100'000, 1e3, "0.#k"}, {10'000, 1e3, "0.##k"}};

    // The thresholds run from large to small and the first match wins: 150,000 stops at 100,000
    // and gives "150k".
    for (const Step& step : c_STEPS)
        if (i_Num >= step.From)
            return ToText(i_Num / step.Unit, step.Pattern);
    return std::to_string(i_Num);
}

void AmountLabel::ShowAmount(Text& io_Label, int i_Amount)
{
    if (!m_IsUseTextFormat)
        return io_Label.SetText(std::to_string(i_Amount));
    // Read before the first SetText, which overwrites the format in the label.
    if (!m_TextFormat)
        m_TextFormat = io_Label.GetText();
    io_Label.SetText(Format(*m_TextFormat, m_IsHideBigNumbers ? hideBigNumber(i_Amount) : std::to_string(i_Amount)));
}

}  // namespace MirvaneSDKSlim
