/*
 * Gates the game's ad requests and passes them to the mediation network. Mediation starts on a
 * settings update or a timeout, whichever comes first; the network's answer sets m_IsInit, and a
 * delayed call then shows the banner and loads an interstitial. Each request refills a holder
 * member with its callbacks and hands that holder to the network. The shared global events come
 * back here to restart the interstitial cooldown and to mark rewarded availability for the next
 * poll. Level events feed InterstitialHandler, which decides when an interstitial is due and calls
 * back into ShowInterstitial.
 */
#include "services/monetisation/ads/AdsManagerBase.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/core/utils/KeltoMainThreadDispatcher.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/ads/AdsInterstitialPreview.h"
#include "services/monetisation/networks/MAXMediation.h"

namespace MirvaneSDKSlim {

namespace {

using eInterstitialType = InterstitialHandler::eInterstitialType;

// CallLater and CancelCall must use the same name, or a settings update would leave the timeout
// pending.
constexpr std::string_view k_TimeoutCall = "RemoteConfigTimeout";

const FirebaseRemoteConfig& settings()
{
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig;
}

bool usesDummyAds()
{
    return GameConfig::Instance()->AdsMediation.UseDummyAdsOnDevice();
}

}  // namespace

void AdsManagerBase::OnAwakeEvent()
{
    AdsAlwaysAvailableInEditor = false;
    SetRefs();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    // The session starts with a full cooldown, taken from the settings as they stand now.
    StorageManager::Instance()->InterstitialCoolDownCounter = settings().InterstitialCoolDown.Value();
    BannerEventsGlobal->ShownEvent.Add(this, &AdsManagerBase::onBannerShown);
    BannerEventsGlobal->HiddenEvent.Add(this, &AdsManagerBase::onBannerHidden);
    InterstitialEventsGlobal->ShownEvent.Add(this, &AdsManagerBase::onInterstitialShown);
    RewardVideoEventsGlobal->CloseEvent.Add(this, &AdsManagerBase::onRewardVideoClosed);
    RewardVideoEventsGlobal->FailEvent.Add(this, &AdsManagerBase::onRewardVideoFailed);
    CallLater(k_TimeoutCall, static_cast<float>(RemoteConfigTimeoutSeconds), &AdsManagerBase::InitMediation);
}

// Level outcomes are followed only while the component is enabled. Each Add here needs its Remove
// in DisableHook, or a re-enabled manager would handle a level event twice.
void AdsManagerBase::EnableHook()
{
    GameManagerBase::OnLevelLoaded.Add(this, &AdsManagerBase::LevelLoaded);
    GameManagerBase::OnLevelCompleted.Add(this, &AdsManagerBase::LevelCompleted);
    GameManagerBase::OnLevelFailed.Add(this, &AdsManagerBase::LevelFailed);
}

void AdsManagerBase::DisableHook()
{
    GameManagerBase::OnLevelLoaded.Remove(this, &AdsManagerBase::LevelLoaded);
    GameManagerBase::OnLevelCompleted.Remove(this, &AdsManagerBase::LevelCompleted);
    GameManagerBase::OnLevelFailed.Remove(this, &AdsManagerBase::LevelFailed);
}

void AdsManagerBase::DestroyHook()
{
    // This event is static and can outlive the manager, so the subscription has to end with it.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Remove(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
}

void AdsManagerBase::PauseHook(bool i_IsPaused)
{
    // Asks only for a network, not for m_IsInit, so pauses are passed on during its start as well.
    if (IMediationNetwork)
        IMediationNetwork->OnApplicationPause(i_IsPaused);
}

void AdsManagerBase::FrameHook()
{
    if (!m_IsInit)
        return;
    // Unscaled time keeps the poll running while the game's time scale is 0.
    m_RVAvailbilityCounterChecker -= engine::Time::UnscaledDelta();
    if (m_RVAvailbilityCounterChecker > 0)
        return;
    m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    const bool isLoaded = IsRewardVideoLoaded();
    // Computed in its own statement so that the stored state is updated even when an owed notice
    // would already decide the condition below. That exchange comes first for a like reason: the
    // debt is cleared even when the state has changed, so one poll raises one event.
    const bool hasChanged = std::exchange(m_RVAvailabilityState, isLoaded) != isLoaded;
    if (std::exchange(m_IsRVAvailabilityOwed, false) || hasChanged)
        OnRewardVideoAvailabilityChange(isLoaded);
}

void AdsManagerBase::SetRefs()
{
    // A network that is already assigned is kept; the search among the children only fills an
    // empty reference.
    if (!IMediationNetwork)
        SetIMediationRefs();
    Owner()->GetOrAdd<KeltoMainThreadDispatcher>();
}

void AdsManagerBase::SetIMediationRefs()
{
    IMediationNetwork = GetInChildren<MAXMediation>();
}

void AdsManagerBase::InitMediation()
{
    // The flag is tested last, so it is set only when the start really goes ahead. A call refused
    // for a missing network or by the settings leaves it false, and a later settings update can
    // try again.
    if (!IMediationNetwork || !IsAdsMediationRemotelyEnabled() || std::exchange(m_WasInitMediationCalled, true))
        return;
    // Subscribed before Init so that the first ready event cannot come too early to be heard.
    if (settings().InterstitalSessionStartEnabled.Value())
        IMediationNetwork->OnInterstitialAdReadyEvent.Add(this, &AdsManagerBase::ShowInterstitialOnLaunch);
    IMediationNetwork->Init({this, &AdsManagerBase::onAdsMediationInitialized});
}

// The argument is ignored: a failed update starts mediation too, with whatever settings are at
// hand.
void AdsManagerBase::OnFirebaseRemotConfigUpdated(bool)
{
    CancelCall(k_TimeoutCall);
    InitMediation();
}

void AdsManagerBase::onAdsMediationInitialized()
{
    // Set before the event is raised, so its listeners can already make ad requests.
    m_IsInit = true;
    OnAdsMediationInitialized();
    CallLater("DelayedStart", BannerDelayStart, &AdsManagerBase::DelayedStart);
}

void AdsManagerBase::DelayedStart()
{
    if (AutoShowBanner)
        ShowBanner(eBannerPlacements::k_Main);
    LoadInterstitial();
}

void AdsManagerBase::ShowMediationDebugPanel()
{
    if (IMediationNetwork)
        IMediationNetwork->ShowMediationDebugger();
}

bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const
{
    return AdsAlwaysAvailableInEditor || settings().IsAdsEnabled.Value();
}

bool AdsManagerBase::IsBannerRemotelyEnabled() const
{
    return AdsAlwaysAvailableInEditor || settings().IsBannerEnabled.Value();
}

bool AdsManagerBase::IsInterstitialRemotelyEnabled() const
{
    return AdsAlwaysAvailableInEditor || settings().IsInterstitialEnabled.Value();
}

bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const
{
    return AdsAlwaysAvailableInEditor || settings().IsRewardVideosEnabled.Value();
}

bool AdsManagerBase::IsRemovedAds() const
{
    return StorageManager::Instance()->RemovedAds();
}

// Dummy ads count as loaded even before the network has started, so a true result does not prove
// that m_IsInit is set. Callers that go on to use the network have to check that themselves.
bool AdsManagerBase::IsInterstitialLoaded() const
{
    return (isServing() && IMediationNetwork->IsInterstitialAvailable()) || usesDummyAds();
}

bool AdsManagerBase::IsRewardVideoLoaded() const
{
    return (isServing() && IMediationNetwork->IsRewardVideoAvailable()) || usesDummyAds();
}

bool AdsManagerBase::areInterstitialsAllowed() const
{
    return isServing() && IsInterstitialRemotelyEnabled() && !IsRemovedAds();
}

void AdsManagerBase::ShowBanner(PlacementName i_PlacementId, BannerEvents::BannerShown i_Shown,
                                BannerEvents::BannerHidden i_Hidden, BannerEvents::BannerFailed i_Failed,
                                BannerEvents::BannerDestroyed i_Destroyed)
{
    // A refused request runs none of its callbacks.
    if (!isServing() || !IsBannerRemotelyEnabled() || IsRemovedAds())
        return;
    m_BannerEventsDummy.ResetCallbacks(*BannerEventsGlobal, i_Shown, i_Hidden, i_Failed, i_Destroyed, i_PlacementId);
    IMediationNetwork->ShowBanner(m_BannerEventsDummy);
}

void AdsManagerBase::ShowBanner(BannerEvents::BannerShown i_Shown, PlacementName i_PlacementId,
                                BannerEvents::BannerHidden i_Hidden, BannerEvents::BannerFailed i_Failed,
                                BannerEvents::BannerDestroyed i_Destroyed)
{
    ShowBanner(i_PlacementId, i_Shown, i_Hidden, i_Failed, i_Destroyed);
}

// Asks only whether the network has started. A banner can thus still be taken down after the
// settings or the purchase of no ads have ruled out showing one, which RemoveAds relies on.
void AdsManagerBase::HideBanner()
{
    if (m_IsInit)
        IMediationNetwork->HideBanner();
}

void AdsManagerBase::DestroyBanner()
{
    if (m_IsInit)
        IMediationNetwork->DestroyBanner();
}

void AdsManagerBase::onBannerShown(PlacementName)
{
    m_IsBannerVisible = true;
    OnBannerShown();
}

void AdsManagerBase::onBannerHidden(PlacementName)
{
    m_IsBannerVisible = false;
    OnBannerHidden();
}

void AdsManagerBase::LoadInterstitial()
{
    if (areInterstitialsAllowed())
        IMediationNetwork->LoadInterstitial();
}

void AdsManagerBase::ShowInterstitial(PlacementName i_PlacementId, InterstitialEvents::InterstitialShown i_Shown,
                                      InterstitialEvents::InterstitialOpen i_Open,
                                      InterstitialEvents::InterstitialClose i_Close,
                                      InterstitialEvents::InterstitialShownFail i_ShownFail)
{
    if (!areInterstitialsAllowed())
        return;
    m_InterstitialEventsDummy.ResetCallbacks(*InterstitialEventsGlobal, i_Shown, i_Open, i_Close, i_ShownFail,
                                             i_PlacementId);
    // Dummy ads skip the loaded check, the availability report and the countdown.
    if (usesDummyAds())
        return IMediationNetwork->ShowInterstitial(m_InterstitialEventsDummy, true);
    if (!IsInterstitialLoaded()) {
        InterstitialEventsGlobal->OnAvailability(i_PlacementId, eAdsAvailabilityResult::Not_Available);
        return LoadInterstitial();
    }
    InterstitialEventsGlobal->OnAvailability(i_PlacementId, eAdsAvailabilityResult::Success);
    // The holder is read when the action runs, not when it is made. If another request refills it
    // during the countdown, the ad goes out with the newer callbacks.
    const engine::Action<> show(this,
                                [this] { IMediationNetwork->ShowInterstitial(m_InterstitialEventsDummy, false); });
    if (ShowInterstitialPreview && AdsInterstitialPreview)
        AdsInterstitialPreview->Show(show);
    else
        show();
}

// Subscribed to the global events, so the cooldown restarts here whichever path led to the ad.
void AdsManagerBase::onInterstitialShown(eVideoAdsSuccessResult, PlacementName)
{
    StorageManager* storage = StorageManager::Instance();
    storage->TotalInterstitialsWatched.Increment();
    storage->InterstitialCoolDownCounter = settings().InterstitialCoolDown.Value();
}

// Unlike banners and interstitials, rewarded videos do not consult IsRemovedAds, so they stay on
// offer after the purchase of no ads. Success means that the request went to the network, not that
// the player earned the reward.
eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(eRewardVideoPlacements i_RVPlacement,
                                                       RewardVideoEvents::RewardVideoSuccess i_Success,
                                                       RewardVideoEvents::RewardVideoOpen i_Open,
                                                       RewardVideoEvents::RewardVideoClose i_Close,
                                                       RewardVideoEvents::RewardVideoFail i_Fail)
{
    using enum eRewardVideoCallResult;
    if (!m_IsInit)
        return AdsMediationNotInitialized;
    const std::string placement = GameConfig::Instance()->AdsMediation.GetPlacement_RV(i_RVPlacement);
    if (!IsAdsMediationRemotelyEnabled())
        return refuseRewardVideo("Ads Mediation", AdsMediationIsDisabledByRemoteSettings);
    if (!IsRewardVideoRemotelyEnabled())
        return refuseRewardVideo("RewardVideo", RewardVideoIsDisabledByRemoteSettings);

    // A request that is turned away must not take the holder from an ad that has yet to report its end.
    if (!IsRewardVideoLoaded()) {
        // Say one poll saw an ad, this request found none, and a new one loads before the next
        // poll. The state reads true both times, so only this flag makes the poll raise the event.
        m_IsRVAvailabilityOwed = true;
        RewardVideoEventsGlobal->OnAvailability(placement, eAdsAvailabilityResult::Not_Available);
        return RewardVideoIsNotAvailable;
    }
    m_RewardVideoCallbacksDummy.ResetCallbacks(*RewardVideoEventsGlobal, i_Success, i_Open, i_Close, i_Fail, placement,
                                               {});
    if (!usesDummyAds())
        RewardVideoEventsGlobal->OnAvailability(placement, eAdsAvailabilityResult::Success);
    IMediationNetwork->ShowRewardVideo(m_RewardVideoCallbacksDummy, usesDummyAds());
    return Success;
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(eRewardVideoPlacements i_RVPlacement,
                                                       engine::Action<> i_CloseWithSuccess,
                                                       engine::Action<> i_CloseWithFail)
{
    // A failure may or may not be followed by a close.
    const auto finish = [=, hasEnded = std::make_shared<bool>()](PlacementName, bool i_IsRewarded) {
        if (!std::exchange(*hasEnded, true))
            (i_IsRewarded ? i_CloseWithSuccess : i_CloseWithFail)();
    };
    const auto fail = [finish](PlacementName i_Placement, const IAdNetworkError&) { finish(i_Placement, false); };
    // A refused request never reaches the holder, so neither action runs and the caller must look
    // at the returned result.
    return ShowRewardVideo(i_RVPlacement, {}, {}, finish, fail);
}

eRewardVideoCallResult AdsManagerBase::refuseRewardVideo(std::string_view i_Feature,
                                                         eRewardVideoCallResult i_Result) const
{
    engine::Log::Error("{} : ShowRewardVideo() {} is disabled by RemoteSettings", Name(), i_Feature);
    return i_Result;
}

void AdsManagerBase::onRewardVideoClosed(PlacementName, bool i_IsRVSuccess)
{
    // Set before the early return, because an ad closed without a reward has been used up as well.
    m_IsRVAvailabilityOwed = true;
    if (!i_IsRVSuccess)
        return;
    StorageManager* storage = StorageManager::Instance();
    storage->TotalVideosWatched.Increment();
    // A rewarded video restarts the same counter as an interstitial, but with its own length.
    storage->InterstitialCoolDownCounter = settings().RewardVideoCoolDown.Value();
    m_IsRewardVideoShownOnThisLevel = true;
}

void AdsManagerBase::LevelLoaded()
{
    StorageManager* storage = StorageManager::Instance();
    // The exchange comes first so that the flag is cleared on each load. A rewarded video
    // therefore excuses the player from one interstitial check, not from later ones.
    if (std::exchange(m_IsRewardVideoShownOnThisLevel, false) || storage->IsFirstAttempt())
        return;
    if (!m_IsLevelCompleted)
        return TryShowInterstitial(false);
    // The ad belongs to the level before the one that a win leads to.
    storage->SetCurrentLevel(storage->CurrentLevel() - 1);
    TryShowInterstitial(true);
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
}

void AdsManagerBase::TryShowInterstitial(bool i_IsLevelCompleted)
{
    const eInterstitialType counted = i_IsLevelCompleted ? eInterstitialType::on_win : eInterstitialType::on_lose;
    // Time-based settings replace the type, but the outcome is still passed on, as the handler
    // names the placement after it.
    InterstitialHandler.TryShowInterstitial(
        settings().IsInterstitialTimeBased() ? eInterstitialType::time_based : counted, i_IsLevelCompleted);
}

void AdsManagerBase::ShowInterstitialOnLaunch()
{
    if (settings().InterstitalSessionStartEnabled.Value())
        ShowInterstitial(engine::EnumName(eInterstitialType::on_launch));
    // Removed whether or not an ad was shown, so only the first ready event can lead to a launch
    // ad.
    IMediationNetwork->OnInterstitialAdReadyEvent.Remove(this, &AdsManagerBase::ShowInterstitialOnLaunch);
}

void AdsManagerBase::ShowInterstitialTimedBased_Debug()
{
    InterstitialHandler.TryShowInterstitial(eInterstitialType::time_based, false);
}

void AdsManagerBase::ShowInterstitialNormal_Debug()
{
    // Counts as a won level, so it shows an ad only when the counter, minimum level and cooldown
    // allow it.
    InterstitialHandler.TryShowInterstitial(eInterstitialType::on_win, true);
}

}  // namespace MirvaneSDKSlim
