/*
 * Wires three pairs of plus and minus buttons to the fever's tuning and shows the result. Each
 * handler passes raise or lower a reference into the shared configuration, so FeverController,
 * which reads the same record, works with the new value at its next use.
 */
#include "game/stages/fever/Screen_FeverDebug.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace {

// In the units of the tuning itself, so the panel shows this floor as 1.0.
constexpr float c_LOWEST = 0.1f;
constexpr float c_SHOWN_FACTOR = 10;

// Not const, unlike the accessor in FeverController, because the panel writes through it.
FeverParameters& tuning()
{
    return GameConfig::Instance()->GamePlay.Fever;
}

}  // namespace

void Screen_FeverDebug::EnableHook()
{
    m_TapIncreasePlus->Setup({this, &Screen_FeverDebug::onTapIncreasePlus});
    m_TapIncreaseMinus->Setup({this, &Screen_FeverDebug::onTapIncreaseMinus});
    m_DecreaseSpeedPlus->Setup({this, &Screen_FeverDebug::onTapDecreasePlus});
    m_DecreaseSpeedMinus->Setup({this, &Screen_FeverDebug::onTapDecreaseMinus});
    m_FeverDurationPlus->Setup({this, &Screen_FeverDebug::onDurationPlus});
    m_FeverDurationMinus->Setup({this, &Screen_FeverDebug::onDurationMinus});
    updateVisuals();
}

void Screen_FeverDebug::onTapIncreasePlus()
{
    raise(tuning().FeverIncreaseOnTap, m_TapIncreaseIncrement);
}

void Screen_FeverDebug::onTapIncreaseMinus()
{
    lower(tuning().FeverIncreaseOnTap, m_TapIncreaseIncrement);
}

void Screen_FeverDebug::onTapDecreasePlus()
{
    raise(tuning().FeverDecreaseSpeed, m_TapDecreaseIncrement);
}

void Screen_FeverDebug::onTapDecreaseMinus()
{
    lower(tuning().FeverDecreaseSpeed, m_TapDecreaseIncrement);
}

void Screen_FeverDebug::onDurationPlus()
{
    raise(tuning().FeverDuration, m_FeverDurationIncrement);
}

void Screen_FeverDebug::onDurationMinus()
{
    lower(tuning().FeverDuration, m_FeverDurationIncrement);
}

void Screen_FeverDebug::raise(float& io_Value, float i_Step)
{
    io_Value += i_Step;
    updateVisuals();
}

void Screen_FeverDebug::lower(float& io_Value, float i_Step)
{
    // A step that would pass the floor stops on it: 0.25 less 0.2 gives 0.1.
    io_Value = std::max(io_Value - i_Step, c_LOWEST);
    updateVisuals();
}

void Screen_FeverDebug::updateVisuals()
{
    // Only the text is scaled, so a stored 0.25 reads 2.5.
    m_TapIncreaseText->SetText(ToText(tuning().FeverIncreaseOnTap * c_SHOWN_FACTOR, "0.0"));
    m_DecreaseSpeedText->SetText(ToText(tuning().FeverDecreaseSpeed * c_SHOWN_FACTOR, "0.0"));
    m_FeverDurationText->SetText(ToText(tuning().FeverDuration * c_SHOWN_FACTOR, "0.0"));
}
