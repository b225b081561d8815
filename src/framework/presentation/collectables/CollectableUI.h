#pragma once

#include "framework/presentation/collectables/AnimationData.h"
#include "framework/presentation/collectables/FlyingIcon.h"

namespace engine {
class Image;
}

namespace MirvaneSDKSlim::inline Collectable {

/// A pooled currency icon, with an image on or below its object. Sent, it credits its value; received, it decorates.
class CollectableUI final : public FlyingIcon {
public:
    /// One from the pool, under that parent and initialised.
    static CollectableUI* Spawn(const engine::RectTransform& i_Parent, const engine::RectTransform& i_Start,
                                eCollectableType i_Type);

    eCollectableType CollectableType() const { return m_CollectableType; }

    /// Makes it look like that currency and sit on that rectangle.
    void Initialize(const engine::RectTransform& i_Start, eCollectableType i_Type);
    /// The callback runs once it has landed and gone back to the pool; not if the flight is cut short.
    void Send(const engine::RectTransform& i_Target, const AnimationData::SendAnimData& i_AnimData,
              engine::Action<> i_OnLanded);
    void Receive(const AnimationData::ReceiveAnimData::BurstAnimData& i_Burst);

    int Value = 0;

private:
    /// A received icon's burst: where its parts end, and where they stood as it began.
    struct Burst {
        engine::Vec2 Offset;
        engine::Vec3 Turn;
        float FinalScale = 0, FinalFade = 0;
        engine::eEase MoveEase{}, ScaleEase{}, FadeEase{}, RotateEase{};
        bool IsScale = false, IsFade = false, IsRotate = false;
        engine::Vec2 StartPosition;
        engine::Vec3 StartScale;
        float StartAlpha = 0;
        engine::Quat StartRotation;
    };

    void ValidateHook() override;
    void Land() override;
    void FallShort() override { credit(); }

    void credit();
    void beginBurst();
    void moveBurst(float i_Fraction);

    engine::Ref<engine::Image> m_Image;
    eCollectableType m_CollectableType = eCollectableType::Coin1;
    engine::Action<> m_MoveCompleteCallback;
    bool m_IsCarrying = false;
    Burst m_Burst;
};

}  // namespace MirvaneSDKSlim::inline Collectable
