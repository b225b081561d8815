/*
 * Writes the pack's ticket amount into the sender below the button at each enable, unless the pack
 * is infinite.
 */
#include "services/monetisation/tickets/AdTicketPurchaseButtonHandler.h"

#include "engine/scene/SceneObject.h"

void AdTicketPurchaseButtonHandler::EnableHook()
{
    PurchaseButtonHandler::EnableHook();
    if (!m_IsInfinite)
        GetInChildren<sdk::CollectableSender>()->Set(m_TicketAmount);
}
