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

    void ValidateHook() override;
    /// A message that the pool took back must not return itself later.
    void ParentChangedHook() override { m_AnimSequence.Kill(); }

    void showSimpleText(const Record& i_Record);
    void appendPhase(float i_Seconds, float i_Scale, float i_Fade, float i_Offset, engine::eEase i_Ease) const;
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
    engine::Sequence m_AnimSequence;
};

/// Keeps its object turned as the main camera is.
class FaceCamera final : public engine::Component {
    void EnableHook() override { face(); }
    void PhysicsStepHook() override { face(); }

    void face();
};

}  // namespace MirvaneSDKSlim::inline Collectable
