/*
 * Turns the callbacks of a network's units into events on the holder of the last request. The
 * reports of full-screen ads are queued on the main-thread dispatcher, and mute the game when an
 * ad is displayed and unmute it when it ends. Banner events are raised directly, without the
 * queue.
 */
#include "services/monetisation/networks/AdUnits.h"

#include "framework/core/utils/KeltoMainThreadDispatcher.h"
#include "framework/core/utils/Utils.h"
#include "services/monetisation/ads/AdsManager.h"

namespace MirvaneSDKSlim {

namespace {

// Some networks report the reward just after the close.
constexpr float c_CLOSE_DELAY = 0.05f;

void relay(engine::Action<> i_Action)
{
    KeltoMainThreadDispatcher::Instance()->Enqueue(std::move(i_Action));
}

eVideoAdsSuccessResult resultOf(bool i_WasClicked)
{
    return i_WasClicked ? eVideoAdsSuccessResult::Clicked : eVideoAdsSuccessResult::Watched;
}

}  // namespace

void BannerUnit::prepareSimulation()
{
    m_BannerEventsDummy.Prepare(*AdsManager::BannerEventsGlobal);
}

void BannerUnit::onDestroyed()
{
    m_BannerEventsDummy->OnDestroyed();
    m_BannerEventsDummy->OnHidden();
}

void InterstitialUnit::prepareSimulation()
{
    m_InterstitialEventsDummy.Prepare(*AdsManager::InterstitialEventsGlobal);
}

void InterstitialUnit::onDisplayed()
{
    // m_Clicked is read when the queued report runs, not when the ad is displayed.
    const auto report = [this] {
        m_InterstitialEventsDummy->OnShownSuccess(resultOf(m_Clicked));
        Utils::MuteAllAudioSources();
    };
    relay({this, report});
}

void InterstitialUnit::relayClosed()
{
    const auto report = [this] {
        m_InterstitialEventsDummy->OnClosed();
        Utils::UnMuteAllAudioSources();
    };
    relay({this, report});
}

void RewardVideoUnit::prepareSimulation()
{
    m_RewardVideoEventsDummy.Prepare(*AdsManager::RewardVideoEventsGlobal);
}

void RewardVideoUnit::onDisplayed()
{
    const auto report = [this] {
        Utils::MuteAllAudioSources();
        m_RewardVideoEventsDummy->OnOpened();
    };
    relay({this, report});
}

void RewardVideoUnit::onRewardReceived()
{
    // Set at once rather than in the queued report, so that a close report finds it however the
    // two are spaced in the queue.
    m_IsRVSuccess = true;
    relay({this, [this] { m_RewardVideoEventsDummy->OnSuccess(resultOf(m_Clicked)); }});
}

void RewardVideoUnit::relayClosed()
{
    const auto report = [this] {
        // The flag is read when the delayed report runs, so a reward that comes 0.02 s after the
        // close still counts. Clearing it keeps the close of the next ad from claiming this
        // reward.
        m_RewardVideoEventsDummy->OnClosed(std::exchange(m_IsRVSuccess, false));
        Utils::UnMuteAllAudioSources();
    };
    KeltoMainThreadDispatcher::Instance()->Enqueue({this, report}, c_CLOSE_DELAY);
}

void RewardVideoUnit::relayFailed(const IAdNetworkError& i_Error)
{
    // The error is copied, since the caller's object may be gone by the time the queued report
    // runs.
    const auto report = [this, i_Error] {
        m_RewardVideoEventsDummy->OnFailed(i_Error);
        Utils::UnMuteAllAudioSources();
    };
    relay({this, report});
}

}  // namespace MirvaneSDKSlim
