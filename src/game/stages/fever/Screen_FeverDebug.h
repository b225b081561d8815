/*
 * Holds the buttons, texts and step sizes for three tuning values; the button handlers lead into
 * raise and lower, which change a value and refresh the texts.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {
class ExtendedButton;
}

/// A debug panel that changes the fever's tuning, for all stages and until the game ends.
class Screen_FeverDebug final : public engine::Component {
public:
    // The steps are in stored units, not the tenfold ones on screen: 0.02 moves the text by 0.2.
    // At 0 the plus button changes nothing.
    float m_TapIncreaseIncrement = 0;
    float m_TapDecreaseIncrement = 0;
    float m_FeverDurationIncrement = 0;
    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_TapIncreasePlus, m_TapIncreaseMinus;
    engine::Ref<engine::Text> m_TapIncreaseText;
    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_DecreaseSpeedPlus, m_DecreaseSpeedMinus;
    engine::Ref<engine::Text> m_DecreaseSpeedText;
    engine::Ref<MirvaneSDKSlim::ExtendedButton> m_FeverDurationPlus, m_FeverDurationMinus;
    engine::Ref<engine::Text> m_FeverDurationText;

private:
    void EnableHook() override;

    void onTapIncreasePlus();
    void onTapIncreaseMinus();
    void onTapDecreasePlus();
    void onTapDecreaseMinus();
    void onDurationPlus();
    void onDurationMinus();
    void raise(float& io_Value, float i_Step);
    void lower(float& io_Value, float i_Step);
    void updateVisuals();
};
