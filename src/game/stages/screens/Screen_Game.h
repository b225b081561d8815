#pragma once

#include "framework/core/screens/MenuScreenBase.h"

/// What every stage shows while its level is played. Its arrows change no level: a press only rests them for a moment.
class Screen_Game final : public sdk::MenuScreenBase {
public:
    engine::Ref<sdk::ExtendedButton> m_NextLevelArrow;
    engine::Ref<sdk::ExtendedButton> m_PrevLevelArrow;

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded() {}
    void onLevelSwitched(int /*i_LevelNumber*/, bool /*i_IsInstant*/) {}
    void onNextClicked() { deactivateButtons(); }
    void onPrevClicked() { deactivateButtons(); }
    void deactivateButtons();
    void setArrowsInteractable(bool i_Value);
    void updateArrows() {}

    engine::Tween m_DeactivateTween;
};
