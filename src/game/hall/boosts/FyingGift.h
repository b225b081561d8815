#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Sdk.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace engine {
class Animator;
}

namespace MirvaneSDKSlim {
class AnchorMover;
class ExtendedButton_RV;
inline namespace Collectable {
class CollectableSender;
}
}  // namespace MirvaneSDKSlim

/// A present that crosses the screen whenever its cooldown has run out. For a video it pays by the progress of the
/// current stage. It must stand outside its root.
class FyingGift final : public engine::Component {
public:
    enum class eState { Timer, Ready };

    engine::Ref<sdk::ExtendedButton_RV> m_Button;
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<sdk::CollectableSender> m_CollectableSender;
    engine::Ref<sdk::AnchorMover> m_AnchorMover;
    engine::Ref<engine::Animator> m_MoveAnimator;
    std::vector<engine::Vec3> m_PathPositions;
    bool m_IsInactive = false;  ///< Switches the gift off altogether.

private:
    void CreateHook() override { hideGift(); }
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    void showGift();
    void hideGift();
    void freeze();
    void onResult(sdk::eRewardVideoCallResult i_Result);
    void onSuccess();
    void onFail() { hideGift(); }

    eState m_State = eState::Timer;
    float m_TimerUpdate = 0;
    int m_Reward = 0;
    engine::Tween m_HideGiftTween;
};
