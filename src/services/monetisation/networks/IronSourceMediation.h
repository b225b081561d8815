/*
 * Declares a network whose requests do nothing, while its public handlers lead to the same relays
 * and events as those of a live one. Its show methods do not keep the holder they are given, so
 * events reach listeners only after a simulation has prepared one.
 */
#pragma once

#include "services/monetisation/networks/AdUnits.h"
#include "services/monetisation/networks/NetworkOf.h"

// A second network, whose library the game does not carry: it never starts, loads or shows. Its handlers and
// simulations work, so that connecting the library is all that is left to do.
namespace MirvaneSDKSlim {

struct IronSourceError {
    int Code = 0;
    std::string Description;
};

// The reward handler accepts it but reads none of its fields; the event carries only whether the
// ad was clicked.
struct IronSourcePlacement {
    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;
};

// Its events are raised inside the handler, on the caller's thread and before it returns, since
// banners do not use the dispatcher.
class IronSourceBanner final : public BannerUnit {
public:
    static constexpr const char* ClassName = "IronSourceBanner";

    void Initialize() override {}
    void ShowBanner(BannerEvents&) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void SimulateFailedBannerLoad() override;

    void OnLoadFailed(const IronSourceError& i_Error);
    void OnScreenPresented() { m_BannerEventsDummy->OnShown(); }
    void OnScreenDismissed() { m_BannerEventsDummy->OnHidden(); }
    void OnDestroyed() { onDestroyed(); }

private:
    bool m_IsBannerRequested = false;  ///< Never set: the banner is never asked for.
};

// OnShowSucceeded, not OnOpened, mutes the game, and OnClosed unmutes it, so a successful show
// needs its close to bring the sound back.
class IronSourceInterstitial final : public InterstitialUnit {
public:
    static constexpr const char* ClassName = "IronSourceInterstitial";

    void Initialize() override {}
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial(InterstitialEvents&, bool) override {}
    void LoadInterstitial() override {}
    void SimulateShownSuccessAndClose() override;
    // Raises no event: it only readies the holder.
    void SimulateFailedInterstitialLoad() override { prepareSimulation(); }

    void OnShowFailed(const IronSourceError& i_Error);
    void OnOpened() { m_InterstitialEventsDummy->OnOpened(); }
    // Changes the reported result from watched to clicked, provided it comes before the queued
    // success report runs.
    void OnClicked() { onClicked(); }
    void OnShowSucceeded() { onDisplayed(); }
    void OnClosed() { relayClosed(); }
};

// The close tells listeners whether a reward came, so OnRewardReceived must precede the delayed
// report that OnDismissed queues.
class IronSourceRewardVideo final : public RewardVideoUnit {
public:
    static constexpr const char* ClassName = "IronSourceRewardVideo";

    void Initialize() override {}
    bool IsRewardVideoAvailable() const override { return false; }
    void ShowRewardVideo(RewardVideoEvents&, bool) override {}
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedRewardVideoLoad() override;

    void OnDisplayFailed(const IronSourceError& i_Error);
    void OnDisplayed() { onDisplayed(); }
    void OnClicked() { onClicked(); }
    void OnRewardReceived(const IronSourcePlacement&) { onRewardReceived(); }
    void OnDismissed() { relayClosed(); }
};

class IronSourceMediation final : public NetworkOf<IronSourceBanner, IronSourceInterstitial, IronSourceRewardVideo> {
public:
    // The callback is dropped, so code that waits for this network to start is not called.
    void Init(engine::Action<>) override {}
    void ShowMediationDebugger() override {}
};

}  // namespace MirvaneSDKSlim
