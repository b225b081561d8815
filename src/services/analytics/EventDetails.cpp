/*
 * Builds the list of name and value pairs that goes with an analytics event, one builder method
 * per event. A builder starts a temporary Details, which takes a pooled list, chains calls that
 * append pairs to it, and returns that same list by reference through the conversion operator. The
 * handlers call the builders just before they send, so the connection state, the current level and
 * the stored counters are read at that moment. Small key helpers turn flags and enum values into
 * the text that is sent.
 */
#include "engine/scene/Services.h"
#include "framework/core/storage/StorageManager.h"
#include "game/stages/LevelManager.h"
#include "platform/device/Reachability.h"
#include "services/analytics/AnalyticsManagerBase.h"
#include "services/analytics/modules/Module_Facebook.h"
#include "services/analytics/names/EventsNamesDefault.h"
#include "services/monetisation/purchases/iAPProduct.h"

namespace MirvaneSDKSlim {
using namespace Analytics;
using namespace EventsNamesDefault;

namespace {

/// Fills a fresh pooled list with details, in the order of the calls.
class Details {
public:
    // Gives the pooled list itself, not a copy. The Details in a return statement dies at the end
    // of it, but the reference stays good because the list is not part of that object.
    operator DetailList&() const { return m_List; }

    // Appends without looking for an earlier pair of the same name, so adding a name twice leaves
    // two pairs.
    Details& Add(std::string_view i_Name, platform::ParameterValue i_Value)
    {
        m_List.push_back(EventNameObjectPair::CreatePooled(i_Name, std::move(i_Value)));
        return *this;
    }

    Details& Add(const EventEntry& i_Key, platform::ParameterValue i_Value)
    {
        return Add(i_Key.Name, std::move(i_Value));
    }

    // The game mode follows the shared level record, which makes eight pairs. RewardedLevel leaves
    // the mode out.
    Details& Level(const LevelData& i_Level) { return levelRecord(i_Level).Add(k_Type_Game_Mode, i_Level.GameMode()); }

    // Twelve pairs: the eight of Level, then the result, time, progress and continues. The result
    // is the one value here that the caller picks.
    Details& LevelEnd(const LevelData& i_Level, const EventEntry& i_Result)
    {
        return Level(i_Level)
            .Add(k_Type_Level_Result, i_Result.Name)
            .Add(k_Type_Level_Time, i_Level.LevelDuration())
            .Add(k_Type_Level_Progress, i_Level.LevelProgress())
            .Add(k_Type_Level_Continue, i_Level.ContinueAmount());
    }

    // Takes the number as it comes. The banner and interstitial builders pass CurrentLevel(),
    // which adds one when levels count from zero, while a level record passes LevelNumber()
    // without that step.
    Details& LevelNumber(int i_Number) { return Add(k_Type_Level_Number, i_Number); }
    // Reward video events carry no LevelData, so the level is read from the LevelManager, which
    // must hold the current level by then.
    Details& RewardedLevel() { return levelRecord(LevelManager::Instance()->CurrentLevelData()); }

    // The result is plain text, so it can be the Name of a key or what
    // convertAdsAvailabilityResult returns.
    Details& Ad(const EventEntry& i_Kind, PlacementName i_Placement, const char* i_ResultKey)
    {
        return Add(k_Type_Ads_Type, i_Kind.Name)
            .Add(k_Type_Ads_Placement, i_Placement)
            .Add(k_Type_Ads_Result, i_ResultKey);
    }

    // Reads the network state while the list is built, so it tells whether the device was online
    // when the event was reported, not when the ad was asked for.
    Details& Connection()
    {
        const bool isOnline = engine::Services::Get<platform::Reachability>().IsOnline();
        // The same choice as boolKey, which is private to the manager and out of reach for this
        // class.
        return Add(k_Type_Ads_Connection, (isOnline ? k_Value_General_True : k_Value_General_False).Name);
    }

    // The code is sent as text: code 3 becomes "3".
    Details& Error(const IAdNetworkError& i_Error)
    {
        return Add(k_Type_Ads_ErrorCode, std::to_string(i_Error.getCode()))
            .Add(k_Type_Ads_ErrorDesc, i_Error.getDescription());
    }

    // The price is display text, not a number to add up, so the currency code goes along as a pair
    // of its own.
    Details& Purchase(const iAPProduct& i_Product)
    {
        return Add(k_Type_iAP_LocalizedPrice, i_Product.metadata.localizedPrice.ToText())
            .Add(k_Type_iAP_IsoCurrencyCode, i_Product.metadata.isoCurrencyCode)
            .Add(k_Type_iAP_StoreSpecificID, i_Product.definition.storeSpecificId)
            .Add(k_Type_iAP_InAppType, i_Product.InappType);
    }

private:
    // The seven pairs that level events and finished reward videos have in common. A pair added
    // here appears in both.
    Details& levelRecord(const LevelData& i_Level)
    {
        return LevelNumber(i_Level.LevelNumber())
            .Add(k_Type_Level_Name, i_Level.LevelName())
            .Add(k_Type_Level_Count, i_Level.LevelCount())
            .Add(k_Type_Level_Difficulty, i_Level.LevelDifficult())
            .Add(k_Type_Level_Loop, i_Level.LevelLoop())
            .Add(k_Type_Level_Random, i_Level.LevelRandom())
            .Add(k_Type_Level_Type, i_Level.LevelType());
    }

    // Taken from the pool as soon as a Details is constructed, so one Details stands for one list.
    // A copy of a Details would append to the same list.
    DetailList& m_List = EventNameObjectPairListPooled::CreatePooled();
};

// Whatever is not Clicked counts as watched.
const char* shownKey(eVideoAdsSuccessResult i_Result)
{
    return (i_Result == eVideoAdsSuccessResult::Clicked ? k_Value_Ads_Clicked : k_Value_Ads_Watched).Name;
}

}  // namespace

const char* AnalyticsManagerBase::boolKey(bool i_Value)
{
    return (i_Value ? k_Value_General_True : k_Value_General_False).Name;
}

// Any value other than the two named ones, including one added to the enum later, is sent as
// waited.
const char* AnalyticsManagerBase::convertAdsAvailabilityResult(eAdsAvailabilityResult i_Result)
{
    switch (i_Result) {
    case eAdsAvailabilityResult::Success: return k_Value_Ads_Availability_Success.Name;
    case eAdsAvailabilityResult::Not_Available: return k_Value_Ads_Availability_NotAvailable.Name;
    default: return k_Value_Ads_Availability_Waited.Name;
    }
}

// The last four names are literals here rather than keys from the names header, so editing one
// changes what is sent without that header showing it.
DetailList& AnalyticsManagerBase::getDetailsOnLogServiceStartEvent()
{
    const StorageManager& storage = m_StorageData();
    return Details()
        .Add(k_Type_Game_LaunchCount, storage.GameLaunchCount())
        .Add("HighScoreLevel", storage.HighScoreLevel())
        .Add("TotalAttempts", storage.TotalAttempts())
        .Add("TotalVideosWatched", storage.TotalVideosWatched())
        .Add("FacebookAppIds", Module_Facebook::GetFacebookAppIds());
}

DetailList& AnalyticsManagerBase::getDetailsOnApplicationPause(bool i_PauseStatus)
{
    return Details().Add(k_Type_App_PauseStatus, boolKey(i_PauseStatus));
}

// Loaded, started and continued levels give the same eight pairs. Only the event key sent with the
// list tells them apart.
DetailList& AnalyticsManagerBase::getDetailsOnLevelLoaded(const LevelData& i_Level)
{
    return Details().Level(i_Level);
}

DetailList& AnalyticsManagerBase::getDetailsOnLevelStarted(const LevelData& i_Level)
{
    return Details().Level(i_Level);
}

DetailList& AnalyticsManagerBase::getDetailsOnLevelCompleted(const LevelData& i_Level)
{
    return Details().LevelEnd(i_Level, k_Value_Level_Win);
}

DetailList& AnalyticsManagerBase::getDetailsOnLevelFailedNoContinue(const LevelData& i_Level)
{
    return Details().LevelEnd(i_Level, k_Value_Level_Lose);
}

DetailList& AnalyticsManagerBase::getDetailsOnLevelContinue(const LevelData& i_Level)
{
    return Details().Level(i_Level);
}

// The handler sends this list under the level-failed key, so the closed-game result is what
// separates it from a real loss, which carries k_Value_Level_Lose.
DetailList& AnalyticsManagerBase::getDetailsOnGameAwakeAfterLostFocus(const LevelData& i_Level)
{
    return Details().LevelEnd(i_Level, k_Value_Game_Closed);
}

DetailList& AnalyticsManagerBase::getDetailsOnLogBannerShownSuccess(PlacementName i_Placement)
{
    return Details()
        .Ad(k_Value_Ads_Banner, i_Placement, k_Value_Ads_Watched.Name)
        .Connection()
        .LevelNumber(CurrentLevel());
}

// The error pairs come before the connection here, but after it in the interstitial and reward
// video lists. This matters to a reader that goes by position.
DetailList& AnalyticsManagerBase::getDetailsOnLogBannerShownFailed(PlacementName i_Placement,
                                                                   const IAdNetworkError& i_Error)
{
    return Details()
        .Ad(k_Value_Ads_Banner, i_Placement, k_Value_Ads_Failed.Name)
        .Error(i_Error)
        .Connection()
        .LevelNumber(CurrentLevel());
}

DetailList& AnalyticsManagerBase::getDetailsOnLogInterstitialAvailability(PlacementName i_Placement,
                                                                          eAdsAvailabilityResult i_Result)
{
    return Details()
        .Ad(k_Value_Ads_Interstitial, i_Placement, convertAdsAvailabilityResult(i_Result))
        .Connection()
        .LevelNumber(CurrentLevel());
}

DetailList& AnalyticsManagerBase::getDetailsOnLogInterstitialOpen(PlacementName i_Placement)
{
    return Details()
        .Ad(k_Value_Ads_Interstitial, i_Placement, k_Value_Ads_Start.Name)
        .Connection()
        .LevelNumber(CurrentLevel());
}

// A click shows up in this list, while the parts of the event say watched for both results.
DetailList& AnalyticsManagerBase::getDetailsOnLogInterstitialShownSuccess(eVideoAdsSuccessResult i_Result,
                                                                          PlacementName i_Placement)
{
    return Details()
        .Ad(k_Value_Ads_Interstitial, i_Placement, shownKey(i_Result))
        .Connection()
        .LevelNumber(CurrentLevel());
}

DetailList& AnalyticsManagerBase::getDetailsOnLogInterstitialShownFailed(PlacementName i_Placement,
                                                                         const IAdNetworkError& i_Error)
{
    return Details()
        .Ad(k_Value_Ads_Interstitial, i_Placement, k_Value_Ads_Failed.Name)
        .Connection()
        .Error(i_Error)
        .LevelNumber(CurrentLevel());
}

// Unlike the interstitial lists, those for the availability and opening of a reward video hold no
// level: three ad pairs and the connection are all.
DetailList& AnalyticsManagerBase::getDetailsOnLogRewardVideoAvailability(PlacementName i_Placement,
                                                                         eAdsAvailabilityResult i_Result)
{
    return Details().Ad(k_Value_Ads_RewardVideo, i_Placement, convertAdsAvailabilityResult(i_Result)).Connection();
}

DetailList& AnalyticsManagerBase::getDetailsOnLogRewardVideoOpen(PlacementName i_Placement)
{
    return Details().Ad(k_Value_Ads_RewardVideo, i_Placement, k_Value_Ads_Start.Name).Connection();
}

DetailList& AnalyticsManagerBase::getDetailsOnLogRewardVideoShownSuccess(eVideoAdsSuccessResult i_Result,
                                                                         PlacementName i_Placement)
{
    return Details().Ad(k_Value_Ads_RewardVideo, i_Placement, shownKey(i_Result)).Connection().RewardedLevel();
}

// Closing without a reward gets the failed key, as a real failure does, but no error pairs, since
// the close event brings no error.
DetailList& AnalyticsManagerBase::getDetailsOnLogRewardVideoClosed(PlacementName i_Placement)
{
    return Details().Ad(k_Value_Ads_RewardVideo, i_Placement, k_Value_Ads_Failed.Name).Connection().RewardedLevel();
}

DetailList& AnalyticsManagerBase::getDetailsOnLogRewardVideoShownFailed(PlacementName i_Placement,
                                                                        const IAdNetworkError& i_Error)
{
    return Details()
        .Ad(k_Value_Ads_RewardVideo, i_Placement, k_Value_Ads_Failed.Name)
        .Connection()
        .Error(i_Error)
        .RewardedLevel();
}

DetailList& AnalyticsManagerBase::getDetailsOnIAP_PurchaseComplete(const iAPProduct& i_Product)
{
    return Details().Purchase(i_Product);
}

DetailList& AnalyticsManagerBase::getDetailsOnIAP_PurchaseFailed(const iAPProduct& i_Product)
{
    return Details().Purchase(i_Product);
}

DetailList& AnalyticsManagerBase::getDetailsOnIAP_PurchaseRestoreComplete(const iAPProduct& i_Product)
{
    return Details().Purchase(i_Product);
}

DetailList& AnalyticsManagerBase::getDetailsOnIAP_PurchaseRestoreFailed(const iAPProduct& i_Product)
{
    return Details().Purchase(i_Product);
}

// Only the exact text "Yes" counts as a rating. "Yes" with 4 stars sends the result "4" and the
// rate type; "No" with 4 stars sends "0" and the never type; any other answer, "yes" included,
// sends "0" and the later type.
DetailList& AnalyticsManagerBase::getDetailsOnRateUs(const std::string& i_ShowReason, const std::string& i_RateUsResult,
                                                     int i_NumberOfStars)
{
    const bool hasRated = i_RateUsResult == "Yes";
    // For "Yes" this picks the later type too, but the choice is then ignored below.
    const EventEntry& refusal = i_RateUsResult == "No" ? k_Value_RateUs_Type_Never : k_Value_RateUs_Type_Later;
    return Details()
        .Add(k_Type_RateUs_ShowReason, i_ShowReason)
        .Add(k_Type_RateUs_Result, std::to_string(hasRated ? i_NumberOfStars : 0))
        .Add(k_Type_RateUs_Type, (hasRated ? k_Value_RateUs_Type_Rate : refusal).Name);
}

}  // namespace MirvaneSDKSlim
