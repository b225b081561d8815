#include "services/monetisation/tickets/AdTicketsManager.h"

#include "framework/core/flow/GameManager.h"
#include "framework/core/screens/MenuManager.h"

void AdTicketsManager::EnableHook()
{
    sdk::GameManager::OnGameReset.Add(this, &AdTicketsManager::onGameReset);
    offerGift();
}

void AdTicketsManager::DisableHook()
{
    sdk::GameManager::OnGameReset.Remove(this, &AdTicketsManager::onGameReset);
}

// Offered once the reset is over, so that the screens' own reset cannot close it again.
void AdTicketsManager::onGameReset()
{
    CallLater("offerGift", 0, &AdTicketsManager::offerGift);
}

void AdTicketsManager::offerGift()
{
    if (IsFirstLaunch())
        sdk::MenuManager::Instance()->OpenMenuScreen("AdTicketsInitialOfferScreen");
}
