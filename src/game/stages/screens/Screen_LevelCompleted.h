#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/core/storage/Stored.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace MirvaneSDKSlim {
class Button_ClaimMoney_RV_2;
class ExtendedButton_FadeAnim;
inline namespace Collectable {
class CollectableSender;
}
}  // namespace MirvaneSDKSlim

/// Pays the reward for a stage, plain or multiplied by a video, and resets the game as it closes. The reward is stored
/// until it is claimed, and a game that ended before then pays it plainly at its start.
class Screen_LevelCompleted final : public sdk::MenuScreenBase {
public:
    std::vector<engine::Ref<engine::Text>> m_LevelNumber;
    std::vector<engine::Ref<engine::ParticleSystem>> m_Confetti;

    void SetRefs() override;
    /// In cash, as the screen pays it.
    static void PayUnclaimedReward();

private:
    void EnableHook() override;
    void OnScreenCloseEnd() override;

    void SetNormalAmountMoneyToReceive(int i_Amount);
    void playConfetti();
    void onRVButtonCallback(sdk::eRewardVideoCallResult i_Result);
    void onRVClaimSuccess();
    void onRVClaimFailed() { SetButtonsInteractivityOn(); }
    void OnNoThanksButtonClick();
    void onClaimFinished();

    engine::Ref<sdk::Button_ClaimMoney_RV_2> m_ClaimRV;
    engine::Ref<sdk::ExtendedButton_FadeAnim> m_NoThanks;
    engine::Ref<sdk::CollectableSender> m_CoinSender;
    engine::Ref<engine::Text> m_NormalAmountMoneyToReceiveText;
    int m_NormalAmountMoneyToReceive = 0;

    static inline const sdk::Stored<int> s_Unclaimed{"UnclaimedLevelReward"};
};
