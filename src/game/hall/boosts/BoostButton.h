#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/storage/Stored.h"
#include "game/stages/screens/Screen_BoostConfirmation.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// Offers a boost through the confirmation screen and counts it down. A boost pauses while its button is hidden, and
/// each one that runs out makes the next longer and stronger.
class BoostButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_TimerRoot;
    engine::Ref<engine::Text> m_IncreaseValueText;
    engine::Ref<engine::Text> m_Timer;
    engine::Ref<engine::RectTransform> m_SelfRect;
    engine::Ref<engine::SceneObject> m_Root;  ///< This object or one above it: being shown is what wires the button.
    engine::Ref<sdk::ExtendedButton> m_Button;
    engine::Ref<engine::Image> m_FillImage;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SceneObject> m_RV;
    engine::Ref<engine::SceneObject> m_TutorialHand;
    std::vector<engine::Ref<engine::SceneObject>> m_ActiveExtras;
    std::vector<engine::Ref<engine::SceneObject>> m_InactiveExtras;
    engine::Vec3 m_InitialPosition;  ///< Where it rests once it has slid in.

    void Show();
    void Hide();
    /// In tutorial mode a hand points at it, and the boost is free.
    void SetTutorial(bool i_IsTutorial);
    void OpenConfirmation(Screen_BoostConfirmation::eState i_State) const;

protected:
    /// All that tells one boost from the other, as it stands at this moment.
    struct Boost {
        Screen_BoostConfirmation::eBoostType Type;
        const char* TitleFormat;
        float Value;
        float Duration;
        const sdk::Stored<bool>& WasTried;
        bool& IsActive;
        const engine::Event<>& OnActivate;
        const engine::Event<>& OnDeactivate;
    };

    virtual Boost boost() const = 0;
    virtual void countFinishedBoost() = 0;
    /// A press outside tutorial mode while the confirmation is open.
    virtual void onPressedAgain() {}
    void onRVSuccess() { activateCash(0); }

private:
    void EnableHook() override;
    void DisableHook() override;

    bool m_IsTutorial() const;
    void onButtonClick();
    void onBoostRVWatched(Screen_BoostConfirmation::eBoostType i_BoostType);
    /// 0 stands for the whole duration.
    void activateCash(float i_Duration);
    void deactivateCash();
    void startCountdown(float i_Seconds);
    void showState(bool i_IsActive);

    float m_TimeLeft = 0;
    std::optional<float> m_TimeShown;  ///< By the timer's text.
    engine::Tween m_CooldownTween;
};
