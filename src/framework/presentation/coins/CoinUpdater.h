#pragma once

#include "engine/scene/Component.h"
#include "framework/presentation/collectables/AmountLabel.h"

namespace engine {
class RectTransform;
}

namespace MirvaneSDKSlim {

class Scaler;

inline namespace UI {

/// A number of coins beside an icon. It finds "CoinText", "CoinIcon" and "CoinMoveTarget" below it.
class CoinContainer : public engine::Component, public AmountLabel {
public:
    CoinContainer() { m_IsHideBigNumbers = false; }

    virtual void SetCoins(int i_Value, bool i_PopAnim);
    void PopAnim();
    engine::RectTransform* CoinMoveTarget() const { return m_CoinMoveTarget; }

    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::RectTransform> m_CoinIcon;
    engine::Ref<engine::RectTransform> m_CoinMoveTarget;
    engine::Ref<Scaler> m_TextScaler;
    engine::Ref<Scaler> m_IconScaler;

protected:
    void ValidateHook() override;
};

/// The counter of a game with a single coin. With collectables on, it follows Coin1.
class CoinUpdater final : public CoinContainer {
public:
    bool AutoPopAnimation = true;

private:
    void EnableHook() override;
    void DisableHook() override;

    void CoinsChanged(int i_Value) { SetCoins(i_Value, AutoPopAnimation); }
};

}  // namespace UI
}  // namespace MirvaneSDKSlim
