#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/presentation/collectables/AmountLabel.h"
#include "framework/presentation/collectables/AnimationData.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace engine

namespace MirvaneSDKSlim::inline Collectable {

/// A pooled amount that rises and fades in the world. Below it are a canvas group holding "Background", "Text" and
/// "Icon", and "Earn Particles". Its own scale is animated and the group's set, so sizes belong further down.
class CollectableEarnMessage final : public engine::Component, public AmountLabel {
public:
    CollectableEarnMessage() { m_IsUseTextFormat = true; }

    eCollectableType CollectableType() const { return m_CollectableType; }
    void ShowMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                     engine::Vec3 i_Position);

private:
    using Record = AnimationData::EarnMessageAnimData;

    /// One step of the rise: where it ends, relative to where it starts, which is read as the step begins.
    struct Phase {
        float Offset = 0, Scale = 0, Fade = 0;
        float Seconds = 0;
        engine::eEase Ease{};
        float At = 0;  ///< Seconds into the rise.
        bool IsBegun = false, IsOver = false;
        engine::Vec3 StartPosition, StartScale;
        float StartAlpha = 0;
    };

    void ValidateHook() override;
    /// A message that the pool took back must not return itself later.
    void ParentChangedHook() override { m_Rise.Kill(); }

    void showSimpleText(const Record& i_Record);
    void rise(const Record& i_Record);
    void riseTo(float i_Fraction);
    void beginPhase(Phase& io_Phase) const;
    void movePhase(const Phase& i_Phase, float i_Progress) const;
    void spawnParticles();
    void onShowMessageComplete();
    const Record& record() const;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Image> m_Panel;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::ParticleSystem> m_EarnParticles;
    int m_EarnAmount = 0;
    eCollectableEarnMessageAnimType m_AnimType = eCollectableEarnMessageAnimType::Default;
    eCollectableType m_CollectableType = eCollectableType::Coin1;
    engine::Tween m_Rise;
    std::array<Phase, 3> m_Phases;
    float m_RiseSeconds = 0;
};

/// Keeps its object turned as the main camera is.
class FaceCamera final : public engine::Component {
    void EnableHook() override { face(); }
    void PhysicsStepHook() override { face(); }

    void face();
};

}  // namespace MirvaneSDKSlim::inline Collectable
