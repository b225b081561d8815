/*
 * Stands in for the ads by listening to the global open events and to the buttons of its own
 * screens. An open event activates the matching screen, and a button makes the mediation network
 * simulate the outcome, which then takes the network's own path. All listeners go on and off
 * together in setRegistered(), driven by the dummy-ads flag at creation, at each change and at
 * destruction.
 */
#include "tools/debug/ads/AdsScreensDummy.h"

#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsManager.h"
#include "services/monetisation/networks/IMediationNetwork.h"

namespace MirvaneSDKSlim {

void AdsScreensDummy::CreateHook()
{
    // Kept from before any change made during this object's life, for DestroyHook() to restore.
    m_OriginalUseDummyAdsOnDeviceValue = GameConfig::Instance()->AdsMediation.UseDummyAdsOnDevice();
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Add(this, &AdsScreensDummy::onDummyFlagChanged);
    // The event tells only of changes, so the state at the start has to be applied by hand.
    setRegistered(m_IsAdsScreensDummyEnabled());
}

void AdsScreensDummy::DestroyHook()
{
    setRegistered(false);
    // The listener goes before the flag is restored; otherwise a change event raised by that could
    // register the handlers again on an object being destroyed.
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Remove(this, &AdsScreensDummy::onDummyFlagChanged);
    GameConfig::Instance()->AdsMediation.SetForceUseDummyAdsOnDevice(m_OriginalUseDummyAdsOnDeviceValue);
}

bool AdsScreensDummy::m_IsAdsScreensDummyEnabled() const
{
    return m_IsAdsScreensDummyEnabledEditor || GameConfig::Instance()->AdsMediation.UseDummyAdsOnDevice();
}

void AdsScreensDummy::setRegistered(bool i_IsRegistered)
{
    // Generic because the events differ in type: the open events pass a placement and the clicks
    // pass nothing.
    const auto set = [&](auto& io_Event, auto i_Handler) {
        // Removing first keeps each handler single. If the flag was on at creation and the event
        // then reports true again, one click would otherwise be reported twice.
        io_Event.Remove(this, i_Handler);
        if (i_IsRegistered)
            io_Event.Add(this, i_Handler);
    };
    set(AdsManager::InterstitialEventsGlobal->OpenEvent, &AdsScreensDummy::onInterstitialOpen);
    set(AdsManager::RewardVideoEventsGlobal->OpenEvent, &AdsScreensDummy::onRewardVideoOpen);
    // The buttons are optional, and a missing one just leaves its outcome without a trigger.
    if (InterstitialScreenCloseButton)
        set(InterstitialScreenCloseButton->OnClick, &AdsScreensDummy::onInterstitialClose);
    if (RewardVideoScreenCloseButton)
        set(RewardVideoScreenCloseButton->OnClick, &AdsScreensDummy::onRewardVideoClose);
    if (RewardVideoScreenFailButton)
        set(RewardVideoScreenFailButton->OnClick, &AdsScreensDummy::onRewardVideoFail);
}

void AdsScreensDummy::onDummyFlagChanged(bool i_IsOn)
{
    setRegistered(i_IsOn);
}

void AdsScreensDummy::onInterstitialOpen(PlacementName)
{
    // The placement is ignored, as one screen serves them all.
    if (InterstitialScreen)
        InterstitialScreen->SetActive(true);
}

void AdsScreensDummy::onRewardVideoOpen(PlacementName)
{
    if (RewardVideoScreen)
        RewardVideoScreen->SetActive(true);
}

void AdsScreensDummy::onInterstitialClose()
{
    AdsManager::Instance()->IMediationNetwork->Interstitial().SimulateShownSuccessAndClose();
}

void AdsScreensDummy::onRewardVideoClose()
{
    // Unlike the interstitial's close button, this one does nothing outside debug mode; the fail
    // button has the same condition.
    if (GameConfig::Instance()->Debug.DebugMode())
        AdsManager::Instance()->IMediationNetwork->RewardVideo().SimulateShownSuccessAndClose();
}

void AdsScreensDummy::onRewardVideoFail()
{
    if (GameConfig::Instance()->Debug.DebugMode())
        AdsManager::Instance()->IMediationNetwork->RewardVideo().SimulateFailedRewardVideoLoad();
}

}  // namespace MirvaneSDKSlim
