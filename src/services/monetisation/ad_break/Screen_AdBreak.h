#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/presentation/collectables/CollectableUpdater.h"

/// Pays a cash prize, once for each showing, for a ticket or an interstitial. Closing it counts as choosing the ad.
class Screen_AdBreak final : public sdk::MenuScreenBase {
public:
    engine::Ref<sdk::CollectableContainer> m_Prize;
    engine::Ref<sdk::ExtendedButton> m_UseTicketButton;
    engine::Ref<sdk::ExtendedButton> m_WatchAdButton;
    engine::Ref<sdk::ExtendedButton> m_NoAdsButton;  ///< Only shown and hidden here; a NoAdsButton wires it.
    engine::Ref<sdk::ExtendedButton> m_CloseButton;

    static bool IsNoAdsPurchased();
    static void SetIsNoAdsPurchased(bool i_Value);

    using MenuScreenBase::Open;
    void Open(bool i_Animate) override;

private:
    void EnableHook() override;
    void DisableHook() override;

    /// False when this showing has paid already.
    bool closeAndPay();
    void onUseTicket();
    void onWatchAd();

    engine::RoutineHandle m_CounterCoroutine;  ///< Not used: the break opens without a countdown.
    int m_PrizeAmount = 0;
    bool m_IsPaid = false;
};
