/*
 * Runs the mediation service by hand, with its own buttons and status texts. StartHook() wires the
 * buttons and initialises the service, whose answer starts one load cycle each for interstitials
 * and rewarded ads and creates the banner. A cycle then keeps itself going: a hidden ad or a
 * failed display loads the next one, and a failed load is retried after a growing delay. Both
 * kinds share begin(), load(), show() and retryLater(), and differ only in the Cycle passed in.
 */
#include "tools/debug/ads/MediationTester.h"

#include "engine/base/Format.h"
#include "engine/scene/Services.h"
#include "framework/core/config/GameSettings.h"
#include "framework/presentation/FindReference.h"
#include "platform/ads/AdMediation.h"

using namespace engine;

namespace {

// Caps the retry delay at 2 to the power of 6, which is 64 seconds.
constexpr int c_MOST_DOUBLINGS = 6;

platform::AdMediation& mediation()
{
    return Services::Get<platform::AdMediation>();
}

const sdk::AdsMediationEditor& settings()
{
    return sdk::GameSettings::Instance()->AdsMediation;
}

}  // namespace

const std::string& MediationTester::MaxSdkKey()
{
    return settings().MAXSDKKey;
}

const std::string& MediationTester::InterstitialAdUnitId()
{
    return settings().MAXInterstitialAdUnitIdAndroid;
}

const std::string& MediationTester::RewardedAdUnitId()
{
    return settings().MAXRewardVideoAdUnitIdAndroid;
}

const std::string& MediationTester::BannerAdUnitId()
{
    return settings().MAXBannerAdUnitIdAndroid;
}

void MediationTester::setRefs()
{
    // The lookups go by name, so renaming one of these objects means changing its string here.
    sdk::FindReference(ToggleButton, this, {"Toggle Button"});
    sdk::FindReference(Screen, this, {"Screen"});
    sdk::FindReference(showInterstitialButton, this, {"ShowInterstitialButton"});
    sdk::FindReference(showRewardedButton, this, {"ShowRewardedButton"});
    sdk::FindReference(showBannerButton, this, {"ShowBannerButton"});
    sdk::FindReference(mediationDebuggerButton, this, {"MediationDebuggerButton"});
    sdk::FindReference(interstitialStatusText, this, {"InterstitialStatusText"});
    sdk::FindReference(rewardedStatusText, this, {"RewardedStatusText"});
    sdk::FindReference(rewardedInterstitialStatusText, this, {"RewardedInterStatusText"});
}

void MediationTester::CreateHook()
{
    Screen->SetActive(false);
}

void MediationTester::EnableHook()
{
    ToggleButton->OnClick.Add(this, [this] { Screen->SetActive(!Screen->IsActiveSelf()); });
}

void MediationTester::DisableHook()
{
    // Matches the listener that EnableHook() adds each time; without this, two listeners would
    // switch the screen on and off again in one click. A retry still waiting is dropped as well.
    ToggleButton->OnClick.Clear();
    CancelCalls();
}

void MediationTester::StartHook()
{
    // DisableHook() leaves these listeners on, so they belong in a hook that runs once, not in
    // EnableHook().
    showInterstitialButton->OnClick.Add(this, &MediationTester::ShowInterstitial);
    showRewardedButton->OnClick.Add(this, &MediationTester::ShowRewardedAd);
    showBannerButton->OnClick.Add(this, &MediationTester::ToggleBannerVisibility);
    mediationDebuggerButton->OnClick.Add([] { mediation().ShowDebugger(); });

    // The listener and the key must be in place before Initialize(), or an immediate answer would
    // be missed and the service would start without its key.
    mediation().OnInitialized.Add(this, &MediationTester::onSdkInitialized);
    mediation().SetSdkKey(MaxSdkKey());
    mediation().Initialize();
}

MediationTester::Cycle MediationTester::interstitial()
{
    // A Cycle is built anew for each call, yet all of them count in the same field, since
    // RetryAttempt is a reference. RetryName views a literal, so it stays valid in copies.
    return {mediation().Interstitials(), InterstitialAdUnitId(), interstitialStatusText, interstitialRetryAttempt,
            "LoadInterstitial"};
}

MediationTester::Cycle MediationTester::rewarded()
{
    return {mediation().RewardedVideos(), RewardedAdUnitId(), rewardedStatusText, rewardedRetryAttempt,
            "LoadRewardedAd"};
}

void MediationTester::onSdkInitialized()
{
    // The service answers again when the game starts it.
    mediation().OnInitialized.Remove(this, &MediationTester::onSdkInitialized);
    begin(interstitial());
    begin(rewarded());
    // The banner has no Cycle: it is created once here, and ToggleBannerVisibility() only shows or
    // hides it.
    mediation().Banners().Create(BannerAdUnitId(), platform::eBannerPosition::TopCenter);
    mediation().Banners().SetBackgroundColor(BannerAdUnitId(), c_BLACK);
}

void MediationTester::begin(const Cycle& i_Cycle)
{
    // The handlers capture the Cycle by value because the argument is a temporary that is gone
    // before they run. The parameter pack takes whatever arguments the two events pass.
    const auto reload = [i_Cycle](const auto&...) { load(i_Cycle); };
    // A successful load sets the count back to 0, so the next failure waits 2 seconds again.
    i_Cycle.Ads.OnLoaded.Add(this, [i_Cycle](const std::string&) {
        i_Cycle.Status->SetText("Loaded");
        i_Cycle.RetryAttempt = 0;
    });
    i_Cycle.Ads.OnLoadFailed.Add(this, [this, i_Cycle](const std::string&, const platform::AdError& i_Error) {
        retryLater(i_Cycle, EnumName(i_Error.Code));
    });
    // An ad that was closed or could not be displayed is followed at once by a new load, without
    // the retry delay.
    i_Cycle.Ads.OnDisplayFailed.Add(this, reload);
    i_Cycle.Ads.OnHidden.Add(this, reload);
    load(i_Cycle);
}

void MediationTester::retryLater(const Cycle& i_Cycle, const std::string& i_Reason)
{
    // DisableHook() does not remove the ad listeners, so a failure can still arrive when no call
    // should be scheduled.
    if (!IsLive())
        return;
    // The count goes up before it is used, so the waits are 2, 4, 8, 16, 32 and 64 seconds, then
    // 64 each time. The Cycle is const, but the count behind its reference can still be changed.
    const int seconds = 1 << std::min(++i_Cycle.RetryAttempt, c_MOST_DOUBLINGS);
    i_Cycle.Status->SetText(Format("Load failed: {0}\nRetrying in {1}s...", i_Reason, seconds));
    // The game hears these failures too and retries, so with a retry for each of them the loads would keep doubling.
    CancelCall(i_Cycle.RetryName);
    // The Cycle is copied again, as the call runs long after this method has returned.
    CallLater(i_Cycle.RetryName, static_cast<float>(seconds), [i_Cycle] { load(i_Cycle); });
}

void MediationTester::load(const Cycle& i_Cycle)
{
    i_Cycle.Status->SetText("Loading...");
    i_Cycle.Ads.Load(i_Cycle.AdUnitId);
}

void MediationTester::show(const Cycle& i_Cycle)
{
    // Asked once, so that the status text and the decision to show cannot disagree.
    const bool isReady = i_Cycle.Ads.IsReady(i_Cycle.AdUnitId);
    i_Cycle.Status->SetText(isReady ? "Showing" : "Ad not ready");
    if (isReady)
        i_Cycle.Ads.Show(i_Cycle.AdUnitId);
}

void MediationTester::ToggleBannerVisibility()
{
    if (isBannerShowing)
        mediation().Banners().Hide(BannerAdUnitId());
    else
        mediation().Banners().Show(BannerAdUnitId());
    // Uses the flag from before the flip: while it is false the banner has just been shown, so the
    // label offers "Hide Banner". Flipping first would swap the labels.
    showBannerButton->GetInChildren<Text>()->SetText(isBannerShowing ? "Show Banner" : "Hide Banner");
    isBannerShowing = !isBannerShowing;
}
