/*
 * Declares the revive offer, whose callbacks all meet in one countdown tween. The video answers
 * pause, resume or kill it, and its completion leads to the same GameOver as declining does.
 */
#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace engine {
class Text;
}

namespace MirvaneSDKSlim {
class ExtendedButton_FadeAnim;
class ExtendedButton_RV;
class Scaler;
}  // namespace MirvaneSDKSlim

/// Offers, until its countdown ends, to go on with a lost level for a video.
class Screen_LevelFailedwithRevive final : public sdk::MenuScreenBase {
public:
    std::vector<engine::Ref<engine::Text>> m_LevelNumber;

    void SetRefs() override;

private:
    void EnableHook() override;

    void startCountdown();
    // Called by the tween with the seconds left; it updates the circle and the number together.
    void showTimeLeft(float i_Seconds);
    void RewardVideoButtonCallback(sdk::eRewardVideoCallResult i_Result);
    void ReviveSuccess();
    void ReviveFailed();
    void OnNoThanksButtonClick();
    void GameOver();

    engine::Ref<engine::Image> m_RVCircle;
    // Owns the countdown. It has to be killed on each way out, or its completion would still end
    // the game.
    engine::Tween m_CircleTween;
    engine::Ref<engine::Text> m_ReviveTime;
    engine::Ref<sdk::Scaler> m_ReviveTimeScaler;
    engine::Ref<sdk::ExtendedButton_RV> m_ReviveButton;
    engine::Ref<sdk::ExtendedButton_FadeAnim> m_NoThanks;
    float m_CurrReviveDuration = 0;  ///< Seconds left.
};
