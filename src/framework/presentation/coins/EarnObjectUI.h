#pragma once

#include "framework/presentation/coins/EarnObjectUIAnimData.h"
#include "framework/presentation/collectables/FlyingIcon.h"

namespace MirvaneSDKSlim::inline Animation {

/// A picture that flies from one rectangle to another.
class EarnObjectUI : public FlyingIcon {
public:
    using Place = const engine::RectTransform&;
    using Callback = engine::Action<EarnObjectUI*>;

    // Without settings, the HUD's Default ones; without a mode, that of the settings.
    void Animate(Place i_Start, Place i_Target, Callback i_OnLanded);
    void Animate(Place i_Start, Place i_Target, const EarnObjectUIAnimData& i_Settings, Callback i_OnLanded);
    void Animate(Place i_Start, Place i_Target, eEarnObjectSpawnMode i_Mode, Callback i_OnLanded);
    void Animate(Place i_Start, Place i_Target, eEarnObjectSpawnMode i_Mode, const EarnObjectUIAnimData& i_Settings,
                 Callback i_OnLanded);

protected:
    virtual void OnAnimComplete() { std::exchange(m_MoveCompleteCallback, nullptr)(this); }

private:
    void Land() final { OnAnimComplete(); }

    Callback m_MoveCompleteCallback;
};

/// The pooled coin. It adds its cost to the spendable coin when its flight ends.
class EarnCoinUI final : public EarnObjectUI {
public:
    int CoinCost() const { return m_CoinCost; }
    void SetCoinCost(int i_CoinCost) { m_CoinCost = i_CoinCost; }

    static void Credit(int i_Coins);

private:
    void OnAnimComplete() override;
    void FallShort() override { Credit(m_CoinCost); }

    int m_CoinCost = 0;
};

}  // namespace MirvaneSDKSlim::inline Animation
