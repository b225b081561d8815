#pragma once

#include "engine/scene/Component.h"
#include "services/monetisation/ads/AdEvents.h"

namespace MirvaneSDKSlim {
inline namespace Ads {

// A unit serves one ad format. It reports on the last holder it was given, which must outlive it.
// The simulations raise the events of a finished or failed ad without the network.

class IBanner : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void ShowBanner(BannerEvents& i_BannerEvents) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SimulateFailedBannerLoad() = 0;
    virtual void OnApplicationPause(bool /*i_Pause*/) {}
};

class IInterstitial : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedInterstitialLoad() = 0;
};

/// Keeps an ad loaded by itself.
class IRewardVideo : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual bool IsRewardVideoAvailable() const = 0;
    virtual void ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedRewardVideoLoad() = 0;
};

/// An ad network as the ads manager sees it. It passes each request to the unit of that format among its children.
class IMediationNetwork : public engine::Component {
public:
    engine::Event<> OnInterstitialAdReadyEvent;
    engine::Event<> OnInitializedCallback;
    bool IsInit = false;

    virtual void Init(engine::Action<> i_InitializedCallback) = 0;
    /// Fills the unit references that are empty.
    virtual void SetRefs() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OnApplicationPause(bool /*i_Pause*/) {}

    virtual IBanner& Banner() const = 0;
    virtual IInterstitial& Interstitial() const = 0;
    virtual IRewardVideo& RewardVideo() const = 0;

    bool IsInterstitialAvailable() const { return Interstitial().IsInterstitialAvailable(); }
    bool IsRewardVideoAvailable() const { return RewardVideo().IsRewardVideoAvailable(); }
    void ShowBanner(BannerEvents& i_Events) { Banner().ShowBanner(i_Events); }
    void HideBanner() { Banner().HideBanner(); }
    void DestroyBanner() { Banner().DestroyBanner(); }
    void LoadInterstitial() { Interstitial().LoadInterstitial(); }
    void ShowInterstitial(InterstitialEvents& i_Events, bool i_IsDummyAd)
    {
        Interstitial().ShowInterstitial(i_Events, i_IsDummyAd);
    }
    void ShowRewardVideo(RewardVideoEvents& i_Events, bool i_IsDummyAd)
    {
        RewardVideo().ShowRewardVideo(i_Events, i_IsDummyAd);
    }

private:
    void ValidateHook() override { SetRefs(); }
};

}  // namespace Ads
}  // namespace MirvaneSDKSlim
