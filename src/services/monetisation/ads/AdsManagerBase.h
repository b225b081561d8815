#pragma once

#include "framework/core/ExecutionOrder.h"
#include "framework/core/Singleton.h"
#include "framework/core/config/RewardVideoPlacements.h"
#include "services/monetisation/ads/AdEvents.h"
#include "services/monetisation/ads/InterstitialHandler.h"
#include "services/monetisation/ads/RewardVideoCallResult.h"

namespace MirvaneSDKSlim {

class AdsInterstitialPreview;
class AdsManager;
inline namespace Ads {
class IMediationNetwork;
}

/// The game's one way to banners, interstitials and rewarded videos. A request is dropped until the network has
/// started, and where the settings store or the purchase of no ads forbids it. Every callback may be empty.
class AdsManagerBase : public Singleton<AdsManager> {
public:
    /// Where permanent listeners subscribe.
    static inline engine::PerRun<BannerEvents> BannerEventsGlobal;
    static inline engine::PerRun<InterstitialEvents> InterstitialEventsGlobal;
    static inline engine::PerRun<RewardVideoEvents> RewardVideoEventsGlobal;

    static inline engine::StaticEvent<> OnAdsMediationInitialized;
    static inline engine::StaticEvent<> OnBannerShown;
    static inline engine::StaticEvent<> OnBannerHidden;
    /// Polled every two seconds. Raised on a change, and once after each request that ended or found no ad.
    static inline engine::StaticEvent<bool> OnRewardVideoAvailabilityChange;

    bool GDPRConsent = true;                  ///< Not read: the consent flow passes the answer to the network.
    bool AdsAlwaysAvailableInEditor = false;  ///< Passes every gate; cleared at start, as the game has no editor.
    bool AutoShowBanner = true;
    bool ShowDummyBgPanelEditor = true;  ///< Not read.
    bool ShowDummyBgPanel = false;       ///< Not read.
    float BannerDelayStart = 1;          ///< Seconds from the network's start to the banner and the first load.
    int RemoteConfigTimeoutSeconds = 0;  ///< Mediation starts after these if the consent flow has not ended.
    bool ShowInterstitialPreview = true;
    engine::Ref<sdk::AdsInterstitialPreview> AdsInterstitialPreview;  ///< Optional.
    engine::Ref<sdk::IMediationNetwork> IMediationNetwork;
    sdk::InterstitialHandler InterstitialHandler;

    int ExecutionOrder() const override { return eExecutionOrder::AdsManager; }

    /// Starts the network, once, unless ads are switched off.
    void InitMediation();
    void ShowMediationDebugPanel();

    void ShowBanner(PlacementName i_PlacementId, BannerEvents::BannerShown i_Shown = {},
                    BannerEvents::BannerHidden i_Hidden = {}, BannerEvents::BannerFailed i_Failed = {},
                    BannerEvents::BannerDestroyed i_Destroyed = {});
    void ShowBanner(BannerEvents::BannerShown i_Shown, PlacementName i_PlacementId,
                    BannerEvents::BannerHidden i_Hidden = {}, BannerEvents::BannerFailed i_Failed = {},
                    BannerEvents::BannerDestroyed i_Destroyed = {});
    void HideBanner();
    void DestroyBanner();
    void RemoveAds() { HideBanner(); }

    void LoadInterstitial();
    /// When no ad is ready, this only asks for one to be loaded.
    void ShowInterstitial(PlacementName i_PlacementId, InterstitialEvents::InterstitialShown i_Shown = {},
                          InterstitialEvents::InterstitialOpen i_Open = {},
                          InterstitialEvents::InterstitialClose i_Close = {},
                          InterstitialEvents::InterstitialShownFail i_ShownFail = {});

    /// The open callback runs once the ad is on the screen.
    eRewardVideoCallResult ShowRewardVideo(eRewardVideoPlacements i_RVPlacement,
                                           RewardVideoEvents::RewardVideoSuccess i_Success,
                                           RewardVideoEvents::RewardVideoOpen i_Open,
                                           RewardVideoEvents::RewardVideoClose i_Close,
                                           RewardVideoEvents::RewardVideoFail i_Fail);
    /// After Success exactly one of the two runs: the second if the ad was closed early or failed to display.
    eRewardVideoCallResult ShowRewardVideo(eRewardVideoPlacements i_RVPlacement,
                                           engine::Action<> i_CloseWithSuccess = {},
                                           engine::Action<> i_CloseWithFail = {});

    bool IsInit() const { return m_IsInit; }
    bool IsAdsMediationRemotelyEnabled() const;
    bool IsBannerRemotelyEnabled() const;
    bool IsInterstitialRemotelyEnabled() const;
    bool IsRewardVideoRemotelyEnabled() const;
    bool IsRemovedAds() const;
    bool IsInterstitialLoaded() const;
    bool IsRewardVideoLoaded() const;
    bool IsBannerVisible() const { return m_IsBannerVisible; }

    void SetRefs();
    void SetIMediationRefs();

    void ShowInterstitialTimedBased_Debug();
    void ShowInterstitialNormal_Debug();
    void ShowRewardVideo_Debug() { ShowRewardVideo(eRewardVideoPlacements::Debug); }
    void InvokeInterstitialShown() { ShowInterstitial("debug"); }
    void InvokeBannerShown() { ShowBanner("Ads Debug Buttons Invokes"); }
    void InvokeBannerHidden() { HideBanner(); }
    void InvokeDestroyBanner() { DestroyBanner(); }
    void SetShortcutKeyPress() { m_WasDebugKeyPressed = true; }

protected:
    void OnAwakeEvent() override;
    void EnableHook() override;
    void DisableHook() override;
    void DestroyHook() override;
    void PauseHook(bool i_IsPaused) override;

    virtual void LevelLoaded();
    virtual void LevelCompleted() { m_IsLevelCompleted = true; }
    virtual void LevelFailed() { m_IsLevelCompleted = false; }
    virtual void TryShowInterstitial(bool i_IsLevelCompleted);
    virtual void ShowInterstitialOnLaunch();

private:
    static constexpr float k_RVAvailbilityCounterCheckerTimer = 2;
    static inline bool m_ForceExitPlayMode = false;  ///< Not read.

    void FrameHook() override;

    bool isServing() const { return m_IsInit && IsAdsMediationRemotelyEnabled(); }
    bool areInterstitialsAllowed() const;
    eRewardVideoCallResult refuseRewardVideo(std::string_view i_Feature, eRewardVideoCallResult i_Result) const;

    void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
    void onAdsMediationInitialized();
    void DelayedStart();
    void onBannerShown(PlacementName i_Placement);
    void onBannerHidden(PlacementName i_Placement);
    void onInterstitialShown(eVideoAdsSuccessResult i_Result, PlacementName i_Placement);
    void onRewardVideoClosed(PlacementName i_Placement, bool i_IsRVSuccess);
    void onRewardVideoFailed(PlacementName, const IAdNetworkError&) { m_IsRVAvailabilityOwed = true; }

    // The holders of the latest request of each format.
    BannerEvents m_BannerEventsDummy;
    InterstitialEvents m_InterstitialEventsDummy;
    RewardVideoEvents m_RewardVideoCallbacksDummy;

    float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    bool m_RVAvailabilityState = false;
    bool m_IsRVAvailabilityOwed = false;  ///< A button may have met a gap between two ads that no poll saw.
    bool m_IsInit = false;
    bool m_IsBannerVisible = false;
    bool m_WasInitMediationCalled = false;
    bool m_IsLevelCompleted = false;
    bool m_IsRewardVideoShownOnThisLevel = false;
    bool m_WasDebugKeyPressed = false;
};

}  // namespace MirvaneSDKSlim
