/*
 * Fills the gift screen with the configured amount, and on the first click sends the tickets and
 * closes once they are sent. m_IsClaimed is what settleClaim() goes by: the claim, the close, the
 * disable and the quit all lead there, and it clears the stored flag that makes AdTicketsManager
 * offer the gift.
 */
#include "services/monetisation/tickets/AdTicketsInitialOfferScreen.h"

#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/tickets/AdTicketsManager.h"

void AdTicketsInitialOfferScreen::SetRefs()
{
    MenuScreenBase::SetRefs();
    m_ClaimButton = GetInChildren<sdk::ExtendedButton>();
    m_AdTickets = GetInChildren<sdk::CollectableSender>();
}

void AdTicketsInitialOfferScreen::EnableHook()
{
    m_IsClaimed = false;
    m_AdTickets->Set(GameConfig::Instance()->GamePlay.AdTickets.InitlaAdTicketsAmount);
    m_ClaimButton->Setup({this, &AdTicketsInitialOfferScreen::claim});
}

void AdTicketsInitialOfferScreen::DisableHook()
{
    settleClaim();
}

void AdTicketsInitialOfferScreen::claim()
{
    // A second click finds the flag already true and returns, so one opening sends the tickets
    // once.
    if (std::exchange(m_IsClaimed, true))
        return;
    m_ClaimButton->SetInteractable(false);
    // The tickets are stored as on their way while they fly, so a game that ends before they land still pays them.
    m_AdTickets->Send({this, &AdTicketsInitialOfferScreen::CloseAnim});
    settleClaim();
}

void AdTicketsInitialOfferScreen::CloseAnim()
{
    MenuScreenBase::CloseAnim();
    settleClaim();
}

void AdTicketsInitialOfferScreen::settleClaim()
{
    // An unclaimed screen also gets here when it is disabled or the game quits; the stored flag
    // then stays true and the gift is offered again.
    if (m_IsClaimed)
        AdTicketsManager::IsFirstLaunch.Set(false);
}
