/*
 * Runs a banner, an interstitial and a rewarded video on the platform's ad mediation, each with
 * one ad unit id from the game settings. Initialize connects a unit's handlers to the service. A
 * show request first stores the caller's events, then asks the service, whose callbacks return
 * through the handlers to those events. The full-screen units load the next ad once one is hidden
 * or fails to display, and retry failed loads after growing pauses. Simulations call the same
 * handlers directly.
 */
#include "services/monetisation/networks/MAXUnits.h"

#include "engine/scene/Services.h"
#include "framework/core/config/GameSettings.h"
#include "platform/ads/AdMediation.h"

using platform::AdError;

namespace MirvaneSDKSlim {

namespace {

platform::AdMediation& mediation()
{
    return engine::Services::Get<platform::AdMediation>();
}

const std::string& bannerId()
{
    return GameSettings::Instance()->AdsMediation.MAXBannerAdUnitIdAndroid;
}

const std::string& interstitialId()
{
    return GameSettings::Instance()->AdsMediation.MAXInterstitialAdUnitIdAndroid;
}

const std::string& rewardVideoId()
{
    return GameSettings::Instance()->AdsMediation.MAXRewardVideoAdUnitIdAndroid;
}

// A unit has one ad unit only, so its handlers are not told which; they get the error if they take one.
template <class Unit, class Method, class... Details>
void listen(engine::Event<const std::string&, Details...>& io_Callback, Unit* i_Unit, Method i_Handler)
{
    // Captures by value: the pointers are copied into the listener, which outlives this call.
    io_Callback.Add(i_Unit, [=](const std::string&, [[maybe_unused]] Details... i_Details) {
        // Chosen at compile time: a handler without parameters, such as onLoaded, is called bare,
        // while onDisplayFailed also gets the error.
        if constexpr (std::is_invocable_v<Method, Unit*>)
            (i_Unit->*i_Handler)();
        else
            (i_Unit->*i_Handler)(i_Details...);
    });
}

}  // namespace

// Counts one more failed attempt and doubles the pause: starting from zero attempts, the delays
// are 2, 4, 8 and 16 seconds, then 16 again for as long as loads fail.
float LoadBackOff::NextDelay()
{
    constexpr int c_MOST_DOUBLINGS = 4;
    m_RetryAttempt = std::min(m_RetryAttempt + 1, c_MOST_DOUBLINGS);
    m_RetryDelay = 1 << m_RetryAttempt;
    return static_cast<float>(m_RetryDelay);
}

void MAXBanner::Initialize()
{
    listen(mediation().Banners().OnLoadFailed, this, &MAXBanner::onLoadFailed);
}

void MAXBanner::ShowBanner(BannerEvents& i_BannerEvents)
{
    // Must come before create(), which takes the placement from the held events.
    m_BannerEventsDummy.Hold(i_BannerEvents);
    // The banner is created on the first request only; later ones just show it again, until
    // DestroyBanner clears the flag.
    if (!std::exchange(m_IsBannerRequested, true))
        create();
    mediation().Banners().Show(bannerId());
    // Reported on the request, without waiting for a load, so OnFailed may still follow.
    m_BannerEventsDummy->OnShown();
}

void MAXBanner::create()
{
    using enum platform::BannerAds::eParameterScope;
    platform::BannerAds& banners = mediation().Banners();
    // Clears away whatever the service still holds under this id, before the parameters and the
    // new banner are set up.
    banners.Destroy(bannerId());
    for (const auto scope : {Local, Server})
        banners.SetExtraParameter(bannerId(), scope, "ad_refresh_seconds", "10");
    banners.Create(bannerId(), platform::eBannerPosition::BottomCenter);
    banners.SetBackgroundColor(bannerId(), engine::c_WHITE);
    banners.SetPlacement(bannerId(), m_BannerEventsDummy->PlacementId);
}

void MAXBanner::HideBanner()
{
    // The banner is hidden but not destroyed, and the request flag stays set, so the next
    // ShowBanner need not create it.
    mediation().Banners().Hide(bannerId());
    m_BannerEventsDummy->OnHidden();
}

void MAXBanner::DestroyBanner()
{
    mediation().Banners().Destroy(bannerId());
    // Without this the next ShowBanner would skip create() and try to show a banner that is gone.
    m_IsBannerRequested = false;
    onDestroyed();
}

void MAXBanner::SimulateFailedBannerLoad()
{
    prepareSimulation();
    onLoadFailed({});
}

void MAXBanner::onLoadFailed(const AdError& i_Error)
{
    m_BannerEventsDummy->OnFailed({i_Error.MediatedNetworkCode, bannerId()});
}

void MAXInterstitial::Initialize()
{
    // Both the delayed start and an early ShowInterstitial come here; a second pass would connect
    // each handler twice and double the reports.
    if (std::exchange(m_IsInitialized, true))
        return;
    platform::FullscreenAds& ads = mediation().Interstitials();
    listen(ads.OnLoaded, this, &MAXInterstitial::onLoaded);
    listen(ads.OnLoadFailed, this, &MAXInterstitial::onLoadFailed);
    listen(ads.OnDisplayFailed, this, &MAXInterstitial::onDisplayFailed);
    listen(ads.OnDisplayed, this, &MAXInterstitial::onDisplayed);
    listen(ads.OnHidden, this, &MAXInterstitial::onHidden);
    listen(ads.OnClicked, this, &MAXInterstitial::onClicked);
}

bool MAXInterstitial::IsInterstitialAvailable() const
{
    return mediation().Interstitials().IsReady(interstitialId());
}

void MAXInterstitial::LoadInterstitial()
{
    mediation().Interstitials().Load(interstitialId());
}

void MAXInterstitial::ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd)
{
    m_InterstitialEventsDummy.Hold(i_InterstitialEvents);
    // A click belongs to one ad; left set, it would make the next one report as clicked.
    m_Clicked = false;
    if (!i_IsDummyAd) {
        // With no ad ready the request turns into a load: nothing is shown now, and OnOpened is
        // not raised.
        if (!IsInterstitialAvailable())
            return LoadInterstitial();
        Initialize();  // The ad at launch comes before this unit's turn, and must still be heard to open and close.
        const std::string& placement = i_InterstitialEvents.PlacementId;
        mediation().Interstitials().Show(interstitialId(),
                                         placement == AdsConstants::k_None ? PlatformPlacementId() : placement);
    }
    // A dummy ad gets here without touching the service, so this is the only event it raises by
    // itself.
    i_InterstitialEvents.OnOpened();
}

// Takes the path of a real ad, and so also asks the service for a new one when it is hidden.
void MAXInterstitial::SimulateShownSuccessAndClose()
{
    prepareSimulation();
    onDisplayed();
    onHidden();
}

void MAXInterstitial::SimulateFailedInterstitialLoad()
{
    prepareSimulation();
    onLoadFailed();
}

// Raises no event; it only schedules another load, after a pause that grows with repeated
// failures.
void MAXInterstitial::onLoadFailed()
{
    CallLater("LoadInterstitial", m_BackOff.NextDelay(), &MAXInterstitial::LoadInterstitial);
}

void MAXInterstitial::onDisplayFailed(const AdError& i_Error)
{
    m_InterstitialEventsDummy->OnShownFailed({i_Error.MediatedNetworkCode, interstitialId()});
    // A failed display is not followed by a retry of the same show: the next ad is loaded for a
    // later request.
    LoadInterstitial();
}

void MAXInterstitial::onHidden()
{
    LoadInterstitial();
    relayClosed();
}

// Unlike the interstitial, this unit requests its first ad itself, and does so last, when the
// handlers are already connected to hear the result.
void MAXRewardVideo::Initialize()
{
    platform::FullscreenAds& ads = mediation().RewardedVideos();
    listen(ads.OnLoaded, this, &MAXRewardVideo::onLoaded);
    listen(ads.OnLoadFailed, this, &MAXRewardVideo::onLoadFailed);
    listen(ads.OnDisplayFailed, this, &MAXRewardVideo::onDisplayFailed);
    listen(ads.OnDisplayed, this, &MAXRewardVideo::onDisplayed);
    listen(ads.OnClicked, this, &MAXRewardVideo::onClicked);
    listen(ads.OnHidden, this, &MAXRewardVideo::onHidden);
    listen(ads.OnRewardReceived, this, &MAXRewardVideo::onRewardReceived);
    LoadRewardVideo();
}

bool MAXRewardVideo::IsRewardVideoAvailable() const
{
    return mediation().RewardedVideos().IsReady(rewardVideoId());
}

void MAXRewardVideo::LoadRewardVideo()
{
    mediation().RewardedVideos().Load(rewardVideoId());
}

void MAXRewardVideo::ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd)
{
    m_RewardVideoEventsDummy.Hold(i_RewardVideoEvents);
    m_Clicked = false;
    // A dummy ad has no callback to announce it, so the handler is called here; a real one is
    // reported when the service says it is displayed.
    if (i_IsDummyAd)
        onDisplayed();
    else if (IsRewardVideoAvailable())
        mediation().RewardedVideos().Show(rewardVideoId(), i_RewardVideoEvents.PlacementId);
    else
        return;
    // Reached only when an ad was started, real or dummy; a request without a ready ad returns
    // above without an event.
    i_RewardVideoEvents.OnOpen();
}

void MAXRewardVideo::SimulateShownSuccessAndClose()
{
    prepareSimulation();
    // The reward has to come before the hiding, so that the close is reported as a success.
    onRewardReceived();
    onHidden();
}

void MAXRewardVideo::SimulateFailedRewardVideoLoad()
{
    prepareSimulation();
    // Listeners get the failure first and the close after it, as the close report is queued with a
    // delay. No reward is raised in between.
    onDisplayFailed({});
    onHidden();
}

void MAXRewardVideo::onLoadFailed()
{
    CallLater("LoadRewardVideo", m_BackOff.NextDelay(), &MAXRewardVideo::LoadRewardVideo);
}

void MAXRewardVideo::onDisplayFailed(const AdError& i_Error)
{
    // Listeners get the service's own error code here, whereas the banner and the interstitial
    // pass on the code of the mediated network.
    relayFailed({static_cast<int>(i_Error.Code), rewardVideoId()});
    LoadRewardVideo();
}

void MAXRewardVideo::onHidden()
{
    relayClosed();
    LoadRewardVideo();
}

}  // namespace MirvaneSDKSlim
