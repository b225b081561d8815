/*
 * Listens to the static events of the game, ad, purchase and rate-us classes and reports them in
 * up to two ways. A handler first checks whether one of its keys is disabled, then sends a generic
 * event made of a name, some text parts and a detail list. Where a module interface covers the
 * case, it also calls the matching typed hook on the modules that implement it. The check comes
 * first because the pooled lists and part containers are built before sendEvent is entered. Level
 * events share one path through logLevel, while the ad, purchase and rate-us handlers spell out
 * the steps themselves.
 */
#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/flow/LevelData.h"
#include "framework/core/storage/StorageManager.h"
#include "services/analytics/AnalyticsManagerBase.h"
#include "services/analytics/names/EventsNamesDefault.h"
#include "services/analytics/records/GAData.h"
#include "services/monetisation/ads/AdsManagerBase.h"
#include "services/monetisation/purchases/iAPManagerBase.h"
#include "services/monetisation/rate_us/RateUsPopUp.h"

namespace MirvaneSDKSlim {
using namespace Analytics;
using namespace EventsNamesDefault;

namespace {

using Self = AnalyticsManagerBase;

// The partOf overloads let parts() take keys, numbers and text in one call. Of a key, only its
// Name is used.
std::string partOf(const EventEntry& i_Key)
{
    return i_Key.Name;
}

// A bool would land here as well and become "0" or "1", which is why PauseHook passes boolKey text
// instead.
std::string partOf(int i_Number)
{
    return std::to_string(i_Number);
}

// Also takes the const char* results of boolKey and convertAdsAvailabilityResult, through a
// temporary string.
std::string partOf(const std::string& i_Text)
{
    return i_Text;
}

// The braces keep the parts in the order of the arguments. A level-start key and the number 7 give
// two parts: the Name of the key, then "7".
GADataContainer* parts(const auto&... i_Parts)
{
    return GADataContainer::CreatePooled({partOf(i_Parts)...});
}

}  // namespace

// True as soon as one of the keys is disabled. Ad handlers pass the event and the ad kind:
// disabling k_Name_Ads_Banner silences just the banners, while disabling k_Name_Ads_Watched
// silences the shown and failed events of all three ad kinds.
template <class... Entries>
bool AnalyticsManagerBase::isDisabled(const Entries&... i_Keys) const
{
    return (m_GlobalDisabledEvents.Contains(i_Keys.Name) || ...);
}

// The key is used twice, as the event name and as the first part. The details are already built on
// entry, so callers check isDisabled before the call.
template <class... Parts>
void AnalyticsManagerBase::send(const EventEntry& i_Key, const DetailList& i_Details, const Parts&... i_Parts)
{
    sendEvent(i_Key.Name, parts(i_Key, i_Parts...), i_Details);
}

// The interface is deduced from the hook: &IBanner::OnBannerShownSuccess makes it IBanner. The
// dynamic_cast then skips modules that do not implement it, so a module opts in just by inheriting
// the interface.
template <class Interface, class Signature, class... Args>
void AnalyticsManagerBase::callHook(Signature Interface::*i_Hook, const Args&... i_Args)
{
    // Walks the manager's own list by reference, so a hook must not add or remove modules while it
    // runs.
    for (Module* module : m_Modules())
        if (auto* listener = dynamic_cast<Interface*>(module))
            (listener->*i_Hook)(i_Args..., m_DynamicData());
}

void AnalyticsManagerBase::subscribe()
{
    // The sources are static members, so no GameManagerBase object is needed to subscribe.
    GameManagerBase::OnGameAwakeAfterGameClosed.Add(this, &Self::onGameAwakeAfterGameClosed);
    GameManagerBase::OnLevelLoadedEvent.Add(this, &Self::onLevelLoaded);
    GameManagerBase::OnLevelStartedEvent.Add(this, &Self::onLevelStarted);
    GameManagerBase::OnLevelCompletedEvent.Add(this, &Self::onLevelCompleted);
    GameManagerBase::OnLevelFailedNoContinueEvent.Add(this, &Self::onLevelFailedNoContinue);
    GameManagerBase::OnLevelContinueEvent.Add(this, &Self::onLevelContinue);

    InterstitialEvents& interstitial = AdsManagerBase::InterstitialEventsGlobal;
    interstitial.AvailabilityEvent.Add(this, &Self::logInterstitialAvailability);
    interstitial.OpenEvent.Add(this, &Self::logInterstitialOpen);
    // The shown events pass the result first and the placement second, the reverse of the
    // availability events. The handler signatures follow that.
    interstitial.ShownEvent.Add(this, &Self::logInterstitialShownSuccess);
    interstitial.ShownFailEvent.Add(this, &Self::logInterstitialShownFailed);

    RewardVideoEvents& rewarded = AdsManagerBase::RewardVideoEventsGlobal;
    rewarded.AvailabilityEvent.Add(this, &Self::logRewardVideoAvailability);
    rewarded.OpenEvent.Add(this, &Self::logRewardVideoOpen);
    rewarded.SuccessEvent.Add(this, &Self::logRewardVideoShownSuccess);
    rewarded.FailEvent.Add(this, &Self::logRewardVideoShownFailed);
    rewarded.CloseEvent.Add(this, &Self::logRewardVideoClosed);

    iAPManagerBase::OniAPPurchaseComplete.Add(this, &Self::onIAP_PurchaseComplete);
    iAPManagerBase::OniAPPurchaseFailed.Add(this, &Self::onIAP_PurchaseFailed);
    iAPManagerBase::OniAPPurchaseRestoreComplete.Add(this, &Self::onIAP_PurchaseRestoreComplete);
    iAPManagerBase::OniAPPurchaseRestoreFailed.Add(this, &Self::onIAP_PurchaseRestoreFailed);
    RateUsPopUp::OnRateUsEvent.Add(this, &Self::onRateUs);
}

void AnalyticsManagerBase::onLogServiceStartEvent()
{
    onLogServiceStartEvent(false);
}

// The flag is not read, so both overloads send the same event. A third launch gives the launch key
// and "3" as parts. No typed hook goes with it.
void AnalyticsManagerBase::onLogServiceStartEvent(bool /*i_DummyParam*/)
{
    if (!isDisabled(k_Name_Game_Launch))
        send(k_Name_Game_Launch, getDetailsOnLogServiceStartEvent(), m_StorageData().GameLaunchCount());
}

// Runs for pausing and for resuming. A disabled pause key stops all three steps, the plain module
// call at the end included.
void AnalyticsManagerBase::PauseHook(bool i_IsPaused)
{
    if (isDisabled(k_Name_App_Pause))
        return;
    // Here the typed hook runs before the event is sent; in the other handlers that have a hook it
    // runs after.
    callHook(&IAppLoop::OnAppPause, i_IsPaused);
    send(k_Name_App_Pause, getDetailsOnApplicationPause(i_IsPaused), boolKey(i_IsPaused));
    // Needs no cast, since this method belongs to Module itself: modules without IAppLoop are told
    // too.
    for (Module* module : m_Modules())
        module->OnServiceApplicationPause(i_IsPaused);
}

// The common path of the five level events. The details come in as a member pointer, and calling a
// virtual method through it still reaches a game's override. The builder runs only once the key is
// known to be enabled.
void AnalyticsManagerBase::logLevel(const EventEntry& i_Key, const LevelData& i_Level, LevelDetails i_Details,
                                    LevelHook i_Hook)
{
    if (isDisabled(i_Key))
        return;
    // The level number is the only part after the key, and it is not shifted for levels that count
    // from zero.
    send(i_Key, (this->*i_Details)(i_Level), i_Level.LevelNumber());
    // The values are matched to the fields by position, so their order must follow
    // GameLoopEventsData. The hooks take the struct by value, so one module cannot change what the
    // next one gets.
    callHook(i_Hook, GameLoopEventsData{i_Level.LevelNumber(), i_Level.LevelName(), i_Level.LevelCount(),
                                        i_Level.LevelDifficult(), i_Level.LevelLoop(), i_Level.LevelRandom(),
                                        i_Level.LevelType(), i_Level.GameMode()});
}

void AnalyticsManagerBase::onLevelLoaded(const LevelData& i_Level)
{
    logLevel(k_Name_Level_Load, i_Level, &Self::getDetailsOnLevelLoaded, &IGameLoop::OnLevelLoaded);
}

void AnalyticsManagerBase::onLevelStarted(const LevelData& i_Level)
{
    logLevel(k_Name_Level_Start, i_Level, &Self::getDetailsOnLevelStarted, &IGameLoop::OnLevelStarted);
}

void AnalyticsManagerBase::onLevelCompleted(const LevelData& i_Level)
{
    logLevel(k_Name_Level_Completed, i_Level, &Self::getDetailsOnLevelCompleted, &IGameLoop::OnLevelCompleted);
}

void AnalyticsManagerBase::onLevelFailedNoContinue(const LevelData& i_Level)
{
    logLevel(k_Name_Level_Failed, i_Level, &Self::getDetailsOnLevelFailedNoContinue, &IGameLoop::OnLevelFailed);
}

void AnalyticsManagerBase::onLevelContinue(const LevelData& i_Level)
{
    logLevel(k_Name_Level_Continue, i_Level, &Self::getDetailsOnLevelContinue, &IGameLoop::OnLevelContinued);
}

// Reports a level cut short by closing the game as a failed level. It is checked under its own key
// but sent under k_Name_Level_Failed, with its own key as the last part: level 5 gives the failed
// key, "5" and the awake key. Modules get no OnLevelFailed call for it.
void AnalyticsManagerBase::onGameAwakeAfterGameClosed(const LevelData& i_Level)
{
    if (!isDisabled(k_Name_Game_AwakeAfterGameClosed))
        send(k_Name_Level_Failed, getDetailsOnGameAwakeAfterLostFocus(i_Level), i_Level.LevelNumber(),
             k_Name_Game_AwakeAfterGameClosed);
}

void AnalyticsManagerBase::logBannerShownSuccess(PlacementName i_Placement)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_Banner))
        return;
    send(k_Name_Ads_Watched, getDetailsOnLogBannerShownSuccess(i_Placement), k_Value_Ads_Banner, i_Placement,
         k_Value_Ads_Watched);
    callHook(&IBanner::OnBannerShownSuccess, i_Placement);
}

// Failures share the k_Name_Ads_Watched event with successes. The part after the placement tells
// them apart, and the error code follows it as text.
void AnalyticsManagerBase::logBannerShownFailed(PlacementName i_Placement, const IAdNetworkError& i_Error)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_Banner))
        return;
    send(k_Name_Ads_Watched, getDetailsOnLogBannerShownFailed(i_Placement, i_Error), k_Value_Ads_Banner, i_Placement,
         k_Value_Ads_Failed, i_Error.getCode());
    callHook(&IBanner::OnBannerShownFailed, i_Placement, i_Error);
}

// The availability result goes out as key text in the parts and details, but the modules get the
// enum value itself.
void AnalyticsManagerBase::logInterstitialAvailability(PlacementName i_Placement, eAdsAvailabilityResult i_Result)
{
    if (isDisabled(k_Name_Ads_Availability, k_Name_Ads_Interstitial))
        return;
    send(k_Name_Ads_Availability, getDetailsOnLogInterstitialAvailability(i_Placement, i_Result),
         k_Value_Ads_Interstitial, i_Placement, convertAdsAvailabilityResult(i_Result));
    callHook(&IInterstitial::OnInterstitialAvailability, i_Placement, i_Result);
}

void AnalyticsManagerBase::logInterstitialOpen(PlacementName i_Placement)
{
    if (isDisabled(k_Name_Ads_Started, k_Name_Ads_Interstitial))
        return;
    send(k_Name_Ads_Started, getDetailsOnLogInterstitialOpen(i_Placement), k_Value_Ads_Interstitial, i_Placement);
    callHook(&IInterstitial::OnInterstitialOpen, i_Placement);
}

// The last part says watched even for a click. The click is kept in the details and in the result
// given to the hook.
void AnalyticsManagerBase::logInterstitialShownSuccess(eVideoAdsSuccessResult i_Result, PlacementName i_Placement)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_Interstitial))
        return;
    send(k_Name_Ads_Watched, getDetailsOnLogInterstitialShownSuccess(i_Result, i_Placement), k_Value_Ads_Interstitial,
         i_Placement, k_Value_Ads_Watched);
    callHook(&IInterstitial::OnInterstitialShownSuccess, i_Result, i_Placement);
}

void AnalyticsManagerBase::logInterstitialShownFailed(PlacementName i_Placement, const IAdNetworkError& i_Error)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_Interstitial))
        return;
    // The last part is the error description, where banners and reward videos send the error code.
    send(k_Name_Ads_Watched, getDetailsOnLogInterstitialShownFailed(i_Placement, i_Error), k_Value_Ads_Interstitial,
         i_Placement, k_Value_Ads_Failed, i_Error.getDescription());
    callHook(&IInterstitial::OnInterstitialShownFail, i_Placement, i_Error);
}

// Follows the interstitial version, with the ad kind swapped in the check, the part and the hook.
void AnalyticsManagerBase::logRewardVideoAvailability(PlacementName i_Placement, eAdsAvailabilityResult i_Result)
{
    if (isDisabled(k_Name_Ads_Availability, k_Name_Ads_RewardVideo))
        return;
    send(k_Name_Ads_Availability, getDetailsOnLogRewardVideoAvailability(i_Placement, i_Result),
         k_Value_Ads_RewardVideo, i_Placement, convertAdsAvailabilityResult(i_Result));
    callHook(&IRewardVideo::OnRewardVideoAvailability, i_Placement, i_Result);
}

void AnalyticsManagerBase::logRewardVideoOpen(PlacementName i_Placement)
{
    if (isDisabled(k_Name_Ads_Started, k_Name_Ads_RewardVideo))
        return;
    send(k_Name_Ads_Started, getDetailsOnLogRewardVideoOpen(i_Placement), k_Value_Ads_RewardVideo, i_Placement);
    callHook(&IRewardVideo::OnRewardVideoOpen, i_Placement);
}

// Runs on SuccessEvent, so a later close that reports success adds no second event.
void AnalyticsManagerBase::logRewardVideoShownSuccess(eVideoAdsSuccessResult i_Result, PlacementName i_Placement)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_RewardVideo))
        return;
    send(k_Name_Ads_Watched, getDetailsOnLogRewardVideoShownSuccess(i_Result, i_Placement), k_Value_Ads_RewardVideo,
         i_Placement, k_Value_Ads_Watched);
    callHook(&IRewardVideo::OnRewardVideoShownSuccess, i_Result, i_Placement);
}

void AnalyticsManagerBase::logRewardVideoClosed(PlacementName i_Placement, bool i_IsRVSuccess)
{
    // A success has been reported already, when the reward was granted.
    if (i_IsRVSuccess || isDisabled(k_Name_Ads_Watched, k_Name_Ads_RewardVideo))
        return;
    // The parts end with the failed key, with no error after it, and no typed hook is called:
    // modules see this case only as a generic event.
    send(k_Name_Ads_Watched, getDetailsOnLogRewardVideoClosed(i_Placement), k_Value_Ads_RewardVideo, i_Placement,
         k_Value_Ads_Failed);
}

void AnalyticsManagerBase::logRewardVideoShownFailed(PlacementName i_Placement, const IAdNetworkError& i_Error)
{
    if (isDisabled(k_Name_Ads_Watched, k_Name_Ads_RewardVideo))
        return;
    send(k_Name_Ads_Watched, getDetailsOnLogRewardVideoShownFailed(i_Placement, i_Error), k_Value_Ads_RewardVideo,
         i_Placement, k_Value_Ads_Failed, i_Error.getCode());
    callHook(&IRewardVideo::OnRewardVideoShownFail, i_Placement, i_Error);
}

// Disabling either the whole purchase group or just the succeeded payment stops the report.
void AnalyticsManagerBase::onIAP_PurchaseComplete(const iAPProduct& i_Product)
{
    if (isDisabled(k_Name_iAP, k_Name_iAP_PaymentSucceed))
        return;
    // Calls sendEvent directly because the name and the first part differ: the event is named
    // after the payment, while its parts start with the group key. send() would use one key for
    // both.
    sendEvent(k_Name_iAP_PaymentSucceed.Name,
              parts(k_Name_iAP, k_Name_iAP_PaymentSucceed, i_Product.definition.storeSpecificId),
              getDetailsOnIAP_PurchaseComplete(i_Product));
    callHook(&IiAPurchases::onPurchaseComplete, i_Product);
}

// Sends the star count as given in the parts, while the details hold "0" unless the answer was
// "Yes". An answer of "No" with 2 stars gives the part "2" and the detail "0".
void AnalyticsManagerBase::onRateUs(const std::string& i_ShowReason, const std::string& i_RateUsResult,
                                    int i_NumberOfStars)
{
    if (!isDisabled(k_Name_RateUs))
        send(k_Name_RateUs, getDetailsOnRateUs(i_ShowReason, i_RateUsResult, i_NumberOfStars), k_Type_RateUs_Result,
             i_NumberOfStars);
}

}  // namespace MirvaneSDKSlim
