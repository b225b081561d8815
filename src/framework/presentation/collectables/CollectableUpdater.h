#pragma once

#include "engine/scene/Component.h"
#include "framework/presentation/collectables/AmountLabel.h"
#include "framework/presentation/collectables/AnimationData.h"

namespace engine {
class RectTransform;
}

namespace MirvaneSDKSlim {

class Scaler;

inline namespace Collectable {

/// A number beside an icon. It finds "Collectable Text", "Collectable Icon" and "Collectable Move Target" below it.
class CollectableContainer : public engine::Component, public AmountLabel {
public:
    virtual void SetCollectableValue(int i_Value, bool i_PopAnim);
    /// Where flying icons land and bursts start.
    engine::RectTransform* MoveTarget() const { return m_MoveTarget; }

    bool m_IsUseInfinite = false;  ///< Above 100,000,000 it shows "∞".
    engine::Ref<engine::Text> m_CollectableText;
    engine::Ref<engine::RectTransform> m_CollectableIcon;
    engine::Ref<engine::RectTransform> m_MoveTarget;
    engine::Ref<Scaler> m_TextScaler;
    engine::Ref<Scaler> m_IconScaler;  ///< Restarted for each pop, so it should go to and fro.

protected:
    void ValidateHook() override;
};

/// The counter of one currency. It follows storage, and never writes to it.
class CollectableUpdater final : public CollectableContainer {
public:
    eCollectableType CollectableType() const { return m_CollectableType; }

    eCollectableType m_CollectableType = eCollectableType::Coin1;
    eCollectableReceiveAnimType m_ReceiverType = eCollectableReceiveAnimType::Default;
    bool m_IsOverrideAnimData = false;
    AnimationData::ReceiveAnimData m_OverrideAnimData;  ///< Changes how a burst looks, not whether there is one.

private:
    void EnableHook() override;
    void DisableHook() override;

    void collectableValueChanged(eCollectableType i_CollectableType, int i_EarnAmount, int i_ResultAmount);
    engine::Routine receiveCoroutine(const AnimationData::ReceiveAnimData& i_AnimData, int i_ReceiveAmount);
    const AnimationData::ReceiveAnimData& tableRecord() const;

    engine::RoutineHandle m_RecieveCoroutine;
};

}  // namespace Collectable
}  // namespace MirvaneSDKSlim
