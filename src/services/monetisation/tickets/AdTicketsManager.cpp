#include "services/monetisation/tickets/AdTicketsManager.h"

#include "framework/core/screens/MenuManager.h"

void AdTicketsManager::EnableHook()
{
    if (IsFirstLaunch())
        sdk::MenuManager::Instance()->OpenMenuScreen("AdTicketsInitialOfferScreen");
}
