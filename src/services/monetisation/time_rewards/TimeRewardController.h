#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"

#include <vector>

class TimeRewardItem;
namespace MirvaneSDKSlim {
class ExtendedButton;
class ExtendedButton_RV;
}  // namespace MirvaneSDKSlim
namespace MV::Game::UI {
class HoursMinutesTime;
}

/// Runs the shop's ladder of free rewards, whose rungs stand below it. Each is claimed after a wait, which a video or
/// a ticket ends. The ladder starts again when the shop is first opened on another day.
class TimeRewardController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_TimerRoot;  ///< Holds the label and both buttons.
    engine::Ref<engine::SceneObject> m_ReadyRoot;
    engine::Ref<engine::SceneObject> m_ReturnTomorrowRoot;
    engine::Ref<MV::Game::UI::HoursMinutesTime> m_HoursMinutesTime;
    engine::Ref<sdk::ExtendedButton_RV> m_ResetTimerButtonRV;
    engine::Ref<sdk::ExtendedButton> m_ResetTimerWithTicket;

    /// A rung can be claimed, or a new day's ladder waits to be started.
    static bool IsRewardWaiting();

private:
    enum class eState { Timer, Ready };

    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void PhysicsStepHook() override;

    void initialize();
    void updateLooks();
    void updateTimer();
    void onPurchase();
    void completeTimer();
    void spendTicket();

    std::vector<engine::Ref<TimeRewardItem>> m_Items;
    eState m_State = eState::Timer;
    float m_TimerUpdate = 0;  ///< Not used: the wait is read from the clock at each step.
};
