#pragma once

#include "engine/base/Math.h"

/// The screen's density and physical size, on which all input units rest.
class ScreenData {
public:
    float FinalDPI = 0;  ///< Pixels an inch; 320 where the display reports none.

    void CalculateData(bool i_LogData = false);

    engine::Vec2 ScreenSizeInch() const { return m_ScreenSizeInch; }
    engine::Vec2 ScreenSizeCm() const;
    /// Measures the screen afresh.
    float ScreenDiagonalSizeInches();

private:
    engine::Vec2 m_ScreenSizeInch;
};
