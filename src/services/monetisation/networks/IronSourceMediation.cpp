/*
 * Raises ad events without a network, by calling the handlers that its callbacks would reach. The
 * simulations first make sure that there is a holder to report on; the handlers of full-screen ads
 * then go through the shared relays, that of the banner reports directly.
 */
#include "services/monetisation/networks/IronSourceMediation.h"

namespace MirvaneSDKSlim {

namespace {

constexpr int c_SIMULATED_CODE = 100;

// What listeners receive for any failure here: the handlers ignore the error they are given, so
// its code and text go no further.
IAdNetworkError dummyError()
{
    return {"100", "Dummy Description"};
}

}  // namespace

void IronSourceBanner::SimulateFailedBannerLoad()
{
    prepareSimulation();
    OnLoadFailed({c_SIMULATED_CODE, "Simulated Banner Error"});
}

void IronSourceBanner::OnLoadFailed(const IronSourceError&)
{
    m_BannerEventsDummy->OnFailed(dummyError());
}

void IronSourceInterstitial::SimulateShownSuccessAndClose()
{
    prepareSimulation();
    OnShowSucceeded();
    OnClosed();
}

void IronSourceInterstitial::OnShowFailed(const IronSourceError&)
{
    m_InterstitialEventsDummy->OnShownFailed(dummyError());
}

void IronSourceRewardVideo::SimulateShownSuccessAndClose()
{
    prepareSimulation();
    // The reward comes before the dismissal because it sets the flag that the close reports as
    // success and then clears.
    OnRewardReceived({"Simulated", "Simulated", c_SIMULATED_CODE});
    OnDismissed();
}

void IronSourceRewardVideo::SimulateFailedRewardVideoLoad()
{
    prepareSimulation();
    OnDisplayFailed({c_SIMULATED_CODE, "Simulated RewardVideo Error"});
    OnDismissed();
}

void IronSourceRewardVideo::OnDisplayFailed(const IronSourceError&)
{
    relayFailed(dummyError());
}

}  // namespace MirvaneSDKSlim
