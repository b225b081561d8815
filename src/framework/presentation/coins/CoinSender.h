#pragma once

#include "framework/presentation/coins/EarnObjectUIAnimData.h"
#include "framework/presentation/collectables/AmountLabel.h"
#include "framework/presentation/collectables/IconSender.h"

namespace MirvaneSDKSlim::inline UI {

class CoinUpdater;

/// As CollectableSender, for the spendable coin. It finds "Coin Text" and "Coin Icon" below it.
class CoinSender final : public IconSender, public AmountLabel {
public:
    CoinSender() { m_IsHideBigNumbers = false; }

    void SetCoins(int i_CoinsAmount);
    void SendCoins(engine::Action<> i_CompleteCallback = {});

    bool m_IsOverrideTarget = false;
    engine::Ref<CoinUpdater> m_CoinsTarget;
    eCoinSenderType m_CoinSenderType = eCoinSenderType::Default;
    EarnObjectUIAnimData m_EarnObjectUIAnimData;  ///< For the type Override.
    bool m_IsDecreaseSendAmount = false;
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::RectTransform> m_CoinIcon;

private:
    void ValidateHook() override;
    void ShowUnsent(int i_Amount) override;

    const EarnObjectUIAnimData& settings() const;

    int m_CoinsValue = 0;
};

}  // namespace MirvaneSDKSlim::inline UI
