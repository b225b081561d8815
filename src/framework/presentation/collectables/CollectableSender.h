#pragma once

#include "framework/presentation/collectables/AmountLabel.h"
#include "framework/presentation/collectables/IconSender.h"

namespace MirvaneSDKSlim::inline Collectable {

class CollectableUpdater;

/// An IconSender of CollectableUI icons.
class CollectableSenderBase : public IconSender {
protected:
    void SendIcons(eCollectableType i_Type, int i_Amount, const AnimationData::SendAnimData& i_AnimData,
                   engine::Ref<engine::RectTransform> i_Start, engine::Ref<engine::RectTransform> i_Target,
                   engine::Action<> i_CompleteCallback);
};

/// A reward's label and icon, "Collectable Text" and "Collectable Icon" below it, from which the reward flies to its
/// counter. The icons credit it: a caller never adds it to storage itself.
class CollectableSender final : public CollectableSenderBase, public AmountLabel {
public:
    eCollectableType CollectableType() const { return m_CollectableType; }

    void Set(int i_CollectableAmount);
    /// The callback runs when all has landed. If the flight is cut short, the amount is credited and it does not run.
    void Send(engine::Action<> i_CompleteCallback = {}) { Send(m_CollectableIcon, std::move(i_CompleteCallback)); }
    void Send(engine::RectTransform* i_SpawnRectTransform, engine::Action<> i_CompleteCallback);

    eCollectableType m_CollectableType = eCollectableType::Coin1;
    eCollectableSendAnimType m_AnimType = eCollectableSendAnimType::Default;
    bool m_IsOverrideTarget = false;
    engine::Ref<CollectableUpdater> m_OverrideTarget;
    bool m_IsOverrideAnimData = false;
    AnimationData::SendAnimData m_OverrideAnimData;
    bool m_IsDecreaseSendAmount = false;  ///< The label counts down as the icons leave.
    engine::Ref<engine::Text> m_CollectableText;
    engine::Ref<engine::RectTransform> m_CollectableIcon;

private:
    void ValidateHook() override;
    void ShowUnsent(int i_Amount) override;

    int m_CollectableAmount = 0;
};

/// The HUD's own sender. It is anchored at the HUD's lower left corner, and its size is the icons' first size.
class UniversalCollectableSender final : public CollectableSenderBase {
public:
    void Send(eCollectableType i_CollectableType, int i_CollectableAmount, eCollectableSendAnimType i_AnimType,
              engine::Vec2 i_ScreenPosition, engine::Action<> i_CompleteCallback = {});
};

}  // namespace MirvaneSDKSlim::inline Collectable
