/*
 * Lays out the panel that tunes the fever while the game runs. One lambda builds each row and
 * writes its two buttons and value text into the fields of Screen_FeverDebug, which does the rest.
 */
#include "content/screens/FeverDebug.h"

#include "content/kit/Kit.h"
#include "game/stages/fever/Screen_FeverDebug.h"

using namespace engine;

namespace content {

SceneObject* AddFeverDebug(Node i_Parent, const Box& i_Box)
{
    SceneObject* column = AddColumn(i_Parent, "Fever Debug", i_Box, 12);
    // The fields come by reference, so the component must exist before the first call. Three rows
    // of 130 and two gaps of 12 make 414.
    const auto addStepper = [&](const char* i_Title, auto& o_Minus, auto& o_Value, auto& o_Plus) {
        const Node row = AddWell(column, i_Title, Cell(SizeOf(column).x, 130));
        // The title stops 410 from the right; the minus button begins at 335 + 55 = 390.
        AddLabel(row, "Title", Inset(30, 0, 410, 0), i_Title, c_CAPTION.Left());
        o_Minus = AddIconButton(row, "Minus", Right(-335, 0, 110), eHue::Red, "icons/minus");
        o_Value = AddLabel(row, "Value", Right(-205, 0, 140, 90), "");
        o_Plus = AddIconButton(row, "Plus", Right(-75, 0, 110), eHue::Green, "icons/plus");
    };
    auto* panel = column->Add<Screen_FeverDebug>();
    panel->m_TapIncreaseIncrement = panel->m_TapDecreaseIncrement = 0.05f;
    panel->m_FeverDurationIncrement = 0.5f;
    addStepper("Tap charge", panel->m_TapIncreaseMinus, panel->m_TapIncreaseText, panel->m_TapIncreasePlus);
    addStepper("Drain", panel->m_DecreaseSpeedMinus, panel->m_DecreaseSpeedText, panel->m_DecreaseSpeedPlus);
    addStepper("Duration", panel->m_FeverDurationMinus, panel->m_FeverDurationText, panel->m_FeverDurationPlus);
    return column;
}

}  // namespace content
