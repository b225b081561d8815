#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace MirvaneSDKSlim {

/// Animates one property of its own object with one tween. It goes back to its first value when it is enabled and,
/// unless its identifier is one that survives that, when the game is reset.
class AnimatorBase : public engine::Component {
public:
    static constexpr int k_NoId = -9999;

    AnimatorBase();

    /// Stops, and restores the first value.
    void ResetValues();
    void StartAnimation();
    /// Jumps to the end value, unless it loops for ever.
    void StopAnimation();
    void RestartAnimation();
    void PauseAnimation() { Tween.Pause(); }
    void ContinueAnimation() { Tween.Play(); }
    void SetId(const engine::Tween& i_Tween) const;
    /// Started, and not stopped since.
    bool IsPlaying() const { return m_IsPlaying; }

    engine::Tween Tween;
    bool PlayOnEnable = false;
    bool RandomStartTime = false;
    float StartTime = 0;  ///< The fraction of Duration at which it starts.
    bool UseVantarID = false;
    int Id = k_NoId;
    int VantarID;
    float Duration = 1;
    engine::eEase Ease = engine::eEase::Linear;
    bool IsRelative = false;
    // These two are for Scaler and SpriteColorChanger.
    engine::eTweenUpdate UpdateType = engine::eTweenUpdate::Normal;
    bool UpdateFrameIndependant = false;
    int LoopCount = 0;  ///< -1 for ever.
    engine::eLoopType LoopType = engine::eLoopType::Restart;

protected:
    void CreateHook() override;
    void StartHook() override { SetRestartAction(); }
    virtual void SetRestartAction() {}
    void EnableHook() override;
    void DisableHook() override;

    int FinalID() const { return UseVantarID ? VantarID : Id; }

private:
    /// Notes the first value.
    virtual void capture() {}
    virtual void restore() = 0;
    /// An empty tween when there is nothing to animate.
    virtual engine::Tween build() = 0;

    void captureOnce();
    void OnGameReset();

    bool m_IsPlaying = false;
    bool m_WasInit = false;
};

}  // namespace MirvaneSDKSlim
