#pragma once

#include "framework/presentation/collectables/CollectableSender.h"
#include "services/monetisation/shop/PurchaseButtonHandler.h"

/// The button of a ticket pack. A sender below it only shows the amount.
class AdTicketPurchaseButtonHandler final : public PurchaseButtonHandler {
public:
    int m_TicketAmount = 0;
    bool m_IsInfinite = false;  ///< Shows no amount, and needs no sender.

private:
    void EnableHook() override;
    void OnPurchased(bool) override { PurchaseButtonHandler::OnPurchased(false); }
};
