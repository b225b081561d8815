/*
 * Lets the player trade a ticket or an interstitial for cash. Open fixes the prize, clears the
 * paid flag and picks the buttons; each choice then goes through closeAndPay, and only the call
 * that gets true takes the ticket or asks for the ad.
 */
#include "services/monetisation/ad_break/Screen_AdBreak.h"

#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/purchases/iAPManager.h"

using namespace sdk;

namespace {

bool holdsTicket()
{
    return StorageManager::Instance()->GetCollectable(eCollectableType::AdTicket) > 0;
}

}  // namespace

bool Screen_AdBreak::IsNoAdsPurchased()
{
    return StorageManager::Instance()->RemovedAds();
}

void Screen_AdBreak::SetIsNoAdsPurchased(bool i_Value)
{
    StorageManager::Instance()->RemovedAds.Set(i_Value);
}

void Screen_AdBreak::EnableHook()
{
    // Buying the removal of ads closes the screen without passing through closeAndPay, so this way
    // out pays no prize.
    iAPManager::OnRemoveAdsPurchased.Add(this, &Screen_AdBreak::CloseAnim);
}

void Screen_AdBreak::DisableHook()
{
    iAPManager::OnRemoveAdsPurchased.Remove(this, &Screen_AdBreak::CloseAnim);
}

// Wiring here, and not on being enabled, also serves a break that comes while the last one is still fading out.
void Screen_AdBreak::Open(bool i_Animate)
{
    MenuScreenBase::Open(i_Animate);
    m_IsPaid = false;
    // Read once for each showing, so that the amount displayed is the amount paid.
    m_PrizeAmount = GameConfig::Instance()->GamePlay.AdBreak.AddBreakReward();
    m_Prize->SetCollectableValue(m_PrizeAmount, false);
    m_NoAdsButton->Owner()->SetActive(!IsNoAdsPurchased());
    m_UseTicketButton->Owner()->SetActive(holdsTicket());
    m_WatchAdButton->Owner()->SetActive(!holdsTicket());
    m_UseTicketButton->Setup({this, &Screen_AdBreak::onUseTicket});
    m_WatchAdButton->Setup({this, &Screen_AdBreak::onWatchAd});
    m_CloseButton->Setup({this, &Screen_AdBreak::onWatchAd});
}

bool Screen_AdBreak::closeAndPay()
{
    // The first press finds false and goes on; a second one, say during the fade, finds true and
    // does nothing.
    if (std::exchange(m_IsPaid, true))
        return false;
    Close();
    StorageManager::Instance()->AddCollectable(eCollectableType::Cash, m_PrizeAmount);
    return true;
}

void Screen_AdBreak::onUseTicket()
{
    // Counted again because the tickets may have changed since Open; with none left, the press
    // falls back to the ad.
    if (!holdsTicket())
        onWatchAd();
    else if (closeAndPay())
        StorageManager::Instance()->SubtractCollectable(eCollectableType::AdTicket, 1);
}

void Screen_AdBreak::onWatchAd()
{
    // The cash is already paid when the ad is asked for, so it doesn't depend on the ad being
    // shown.
    if (closeAndPay())
        AdsManager::Instance()->ShowInterstitialTimedBased_Debug();
}
