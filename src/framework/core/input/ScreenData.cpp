/*
 * Turns the display's pixel size into inches by dividing it by the density, so a 640-pixel side at
 * the fallback density counts as 2 inches.
 */
#include "framework/core/input/ScreenData.h"

#include "engine/scene/Screen.h"

using namespace engine;

namespace {

constexpr float c_FALLBACK_DPI = 320;
constexpr float c_CM_PER_INCH = 2.54f;

}  // namespace

void ScreenData::CalculateData(bool /*i_LogData*/)
{
    FinalDPI = Screen::Dpi() > 0 ? Screen::Dpi() : c_FALLBACK_DPI;
    m_ScreenSizeInch = Vec2(Screen::Size()) / FinalDPI;
}

Vec2 ScreenData::ScreenSizeCm() const
{
    return m_ScreenSizeInch * c_CM_PER_INCH;
}

float ScreenData::ScreenDiagonalSizeInches()
{
    CalculateData();
    return glm::length(m_ScreenSizeInch);
}
