#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {
class FullscreenAds;
}

/// Checks the settings' key and ad units against the mediation service itself, past the game's ads manager.
class MediationTester final : public engine::Component {
public:
    /// Fills the references from the names of the objects below.
    void setRefs();

    void LoadInterstitial() { load(interstitial()); }
    void ShowInterstitial() { show(interstitial()); }
    void LoadRewardedAd() { load(rewarded()); }
    void ShowRewardedAd() { show(rewarded()); }
    void ToggleBannerVisibility();

private:
    /// What sets the interstitial's round of loading and showing apart from the rewarded ad's.
    struct Cycle {
        platform::FullscreenAds& Ads;
        std::string AdUnitId;
        engine::Ref<engine::Text> Status;
        int& RetryAttempt;
        std::string_view RetryName;
    };

    static const std::string& MaxSdkKey();
    static const std::string& InterstitialAdUnitId();
    static const std::string& RewardedAdUnitId();
    static const std::string& BannerAdUnitId();

    void ValidateHook() override { setRefs(); }
    void CreateHook() override;
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;

    Cycle interstitial();
    Cycle rewarded();
    void onSdkInitialized();
    void begin(const Cycle& i_Cycle);
    void retryLater(const Cycle& i_Cycle, const std::string& i_Reason);
    static void load(const Cycle& i_Cycle);
    static void show(const Cycle& i_Cycle);

    engine::Ref<engine::Button> ToggleButton;
    engine::Ref<engine::SceneObject> Screen;
    engine::Ref<engine::Button> showInterstitialButton;
    engine::Ref<engine::Button> showRewardedButton;
    engine::Ref<engine::Button> showBannerButton;
    engine::Ref<engine::Button> mediationDebuggerButton;
    engine::Ref<engine::Text> interstitialStatusText;
    engine::Ref<engine::Text> rewardedStatusText;
    engine::Ref<engine::Text> rewardedInterstitialStatusText;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // Failed loads since the last that succeeded.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
};
