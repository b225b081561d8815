#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

class FeverBar;

/// A stage's fever meter. Taps charge it and time drains it; a full meter, or the speed boost, starts a fever.
class FeverController final : public engine::Component {
public:
    static inline engine::StaticEvent<> OnFeverModeActivateGlobal;
    engine::Event<> OnFeverModeEnter;
    engine::Event<> OnFeverModeExit;

    engine::Ref<FeverBar> m_FeverBar;
    engine::Ref<engine::ParticleSystem> m_ActivateFeverVFX;

    bool IsFeverMode() const { return m_IsFeverMode; }
    /// From 0 to 1.
    float Value() const { return m_Value; }

private:
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    void onInputDown(engine::Vec2 i_MousePosition);
    void onSpeedBoostActivate() { enterFeverMode(); }
    void onSpeedBoostDeactivate() { exitFeverMode(); }
    void enterFeverMode();
    void exitFeverMode();
    void postponeExit();
    void showValue(float i_Value);

    bool m_IsFeverMode = false;
    float m_Value = 0;
    float m_TargetValue = 0;
    engine::Tween m_ExitFeverTween;
};
