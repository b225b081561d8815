/*
 * Declares the banner, interstitial and rewarded video units, each built on the base unit for its
 * kind of ad. The interstitial and the rewarded video each own a LoadBackOff, so a run of failed
 * loads on one does not lengthen the waits of the other. A load that succeeds resets the back-off
 * of its own unit. The banner has no back-off.
 */
#pragma once

#include "services/monetisation/networks/AdUnits.h"

namespace platform {
// Only named here, since the handlers take it by reference; a source file that reads its fields
// needs the full type.
struct AdError;
}

namespace MirvaneSDKSlim {

/// The waits between failed loads: 2, 4, 8, then always 16 seconds.
class LoadBackOff {
public:
    float NextDelay();
    // Puts back the count alone; m_RetryDelay still holds the last wait given. After waits of 2, 4
    // and 8 seconds, a reset makes the next one 2 again.
    void Reset() { m_RetryAttempt = 0; }

private:
    int m_RetryAttempt = 0;
    double m_RetryDelay = 0;  ///< The last wait given.
};

/// A banner keeps the placement that it was created with, until it is destroyed.
class MAXBanner final : public BannerUnit {
public:
    static constexpr const char* ClassName = "MAXBanner";

    void Initialize() override;
    void ShowBanner(BannerEvents& i_BannerEvents) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SimulateFailedBannerLoad() override;

private:
    void create();
    void onLoadFailed(const platform::AdError& i_Error);

    bool m_IsBannerRequested = false;
};

/// After its first load it keeps an ad loaded.
class MAXInterstitial final : public InterstitialUnit {
public:
    static constexpr const char* ClassName = "MAXInterstitial";

    void Initialize() override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(InterstitialEvents& i_InterstitialEvents, bool i_IsDummyAd) override;
    void LoadInterstitial() override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedInterstitialLoad() override;

private:
    // Ends the run of failures, so the next failed load starts from the shortest wait.
    void onLoaded() { m_BackOff.Reset(); }
    void onLoadFailed();
    void onDisplayFailed(const platform::AdError& i_Error);
    void onHidden();

    LoadBackOff m_BackOff;
    bool m_IsInitialized = false;
};

class MAXRewardVideo final : public RewardVideoUnit {
public:
    static constexpr const char* ClassName = "MAXRewardVideo";

    void Initialize() override;
    bool IsRewardVideoAvailable() const override;
    void ShowRewardVideo(RewardVideoEvents& i_RewardVideoEvents, bool i_IsDummyAd) override;
    void LoadRewardVideo();
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedRewardVideoLoad() override;

private:
    void onLoaded() { m_BackOff.Reset(); }
    void onLoadFailed();
    void onDisplayFailed(const platform::AdError& i_Error);
    void onHidden();

    LoadBackOff m_BackOff;
};

}  // namespace MirvaneSDKSlim
