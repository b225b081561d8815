#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class BoostButton;
class IncomeBoostButton;
class SpeedBoostButton;

/// Brings the two boost buttons up after each enable: at once if they have been tried, else later and in tutorial mode.
class BoostController final : public engine::Component {
public:
    engine::Ref<IncomeBoostButton> m_IncomeButton;
    engine::Ref<SpeedBoostButton> m_SpeedButton;

private:
    void EnableHook() override;
    void DisableHook() override;

    void scheduleButtons();
    void schedule(engine::Tween& io_Show, BoostButton* i_Button, bool i_WasTried, float i_FirstDelay);
    void onActivateIncome() { m_ShowIncomeTween.Kill(); }
    void onActivateSpeed() { m_ShowSpeedTween.Kill(); }
    void showPopUpIncome();
    void showPopUpSpeed();

    engine::Tween m_ShowIncomeTween;
    engine::Tween m_ShowSpeedTween;
};
