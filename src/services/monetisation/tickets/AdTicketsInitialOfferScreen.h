#pragma once

#include "framework/core/screens/MenuScreenBase.h"
#include "framework/presentation/collectables/CollectableSender.h"

/// The first launch's gift of tickets. Claiming it is the only way out.
class AdTicketsInitialOfferScreen final : public sdk::MenuScreenBase {
public:
    void SetRefs() override;

private:
    void EnableHook() override;
    void DisableHook() override;
    void QuitHook() override { settleClaim(); }
    void CloseAnim() override;

    void claim();
    /// A flight that is cut short still credits all its tickets, so the gift must not come again.
    void settleClaim();
    /// The gift is settled with its first ticket, so that a game killed in mid-flight cannot be given it twice.
    void onCollectableAmountChanged(sdk::eCollectableType i_Type, int i_Change, int i_Amount);

    engine::Ref<sdk::ExtendedButton> m_ClaimButton;
    engine::Ref<sdk::CollectableSender> m_AdTickets;
    bool m_IsClaimed = false;
};
