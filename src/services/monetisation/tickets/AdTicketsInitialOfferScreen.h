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
    /// The tickets are owed from the claim on, even to a game killed while they fly, so the gift must not come again.
    void settleClaim();

    engine::Ref<sdk::ExtendedButton> m_ClaimButton;
    engine::Ref<sdk::CollectableSender> m_AdTickets;
    bool m_IsClaimed = false;
};
