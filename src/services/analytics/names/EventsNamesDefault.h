/*
 * Defines the constants by which the code names events, their details and the details' values.
 * Each constant pairs its own identifier, made into text by the macro, with a suggested outside
 * name. EventsSO joins the identifier with a service and a partner to look up what that service
 * calls it. One flat table serves all three kinds, so the prefixes keep their keys apart. The
 * macro is undefined at the end and does not leak into files that include this one.
 */
#pragma once

namespace MirvaneSDKSlim::Analytics::inline EventsData {

// Both pointers come from string literals, which live as long as the program, so an entry can be
// used during static initialisation and its texts kept without a copy.
struct EventEntry {
    // It must match the key in the authored table letter for letter. Renaming the constant changes
    // it: rows under the old key are no longer found, and ConvertEntryName returns the new key
    // itself.
    const char* Name;     ///< The key by which the code and the name table know it.
    const char* m_Value;  ///< The name suggested for a service that has no wish of its own.
};

// An entry's key is the name of its constant.
#define VELVET_EVENT_ENTRY(key, value)                                                                                 \
    inline constexpr EventEntry key                                                                                    \
    {                                                                                                                  \
#key, value                                                                                                    \
    }

/// The keys of events (k_Name), of their details (k_Type) and of the details' values (k_Value).
namespace EventsNamesDefault {

VELVET_EVENT_ENTRY(k_Name_App_Pause, "on_application_pause");
VELVET_EVENT_ENTRY(k_Name_App_OpenURL, "open_url_app_page");
VELVET_EVENT_ENTRY(k_Name_Game_Launch, "game_launch");
VELVET_EVENT_ENTRY(k_Name_Game_AwakeAfterGameClosed, "game_awake_after_game_closed");
VELVET_EVENT_ENTRY(k_Name_Level_Load, "level_load");
// Module_GameAnalytics checks this key and the two after it with canSendEvent before it sends a
// progression event, and does not send the key itself.
VELVET_EVENT_ENTRY(k_Name_Level_Start, "level_start");
VELVET_EVENT_ENTRY(k_Name_Level_Completed, "level_complete");
VELVET_EVENT_ENTRY(k_Name_Level_Failed, "level_fail");
// Suggests the same text as k_Type_Level_Continue. The keys differ, so the table can still name
// the event and the detail separately.
VELVET_EVENT_ENTRY(k_Name_Level_Continue, "level_continue");
VELVET_EVENT_ENTRY(k_Name_Level_LevelUp, "level_up");
VELVET_EVENT_ENTRY(k_Name_Stage_Start, "stage_start");
VELVET_EVENT_ENTRY(k_Name_Stage_Finish, "stage_finish");
VELVET_EVENT_ENTRY(k_Name_Ads_Interstitial, "interstitial");
VELVET_EVENT_ENTRY(k_Name_Ads_RewardVideo, "reward_video");
VELVET_EVENT_ENTRY(k_Name_Ads_Banner, "banner");
VELVET_EVENT_ENTRY(k_Name_Ads_Availability, "ads_availability");
VELVET_EVENT_ENTRY(k_Name_Ads_Started, "ads_started");
VELVET_EVENT_ENTRY(k_Name_Ads_Watched, "ads_watched");
// If the table holds this text as a name, ToAllowedEventName lowers it to iap on the way out.
VELVET_EVENT_ENTRY(k_Name_iAP, "iAP");
VELVET_EVENT_ENTRY(k_Name_iAP_NoAds, "no_ads_window");
VELVET_EVENT_ENTRY(k_Name_iAP_PaymentSucceed, "payment_succeed");
VELVET_EVENT_ENTRY(k_Name_iAP_PaymentFailed, "payment_failed");
VELVET_EVENT_ENTRY(k_Name_iAP_RestoreSucceed, "restore_succeed");
VELVET_EVENT_ENTRY(k_Name_iAP_RestoreFailed, "restore_failed");
VELVET_EVENT_ENTRY(k_Name_iAP_SpentCredits, "spent_credits");
VELVET_EVENT_ENTRY(k_Name_Store, "store");
VELVET_EVENT_ENTRY(k_Name_Store_SkinUnlock, "skin_unlock");
VELVET_EVENT_ENTRY(k_Name_Tutorial, "tutorial");
VELVET_EVENT_ENTRY(k_Name_RateUs, "rate_us");
VELVET_EVENT_ENTRY(k_Name_Errors, "errors");
VELVET_EVENT_ENTRY(k_Name_Technical, "technical");
VELVET_EVENT_ENTRY(k_Name_SlotMachine, "slot_machine");

// As the original name of an EventNameObjectPair, a detail key is looked up just as an event name
// is.
VELVET_EVENT_ENTRY(k_Type_App_PauseStatus, "status");
VELVET_EVENT_ENTRY(k_Type_Game_LaunchCount, "launch_count");
VELVET_EVENT_ENTRY(k_Type_Game_Mode, "game_mode");
VELVET_EVENT_ENTRY(k_Type_Level_Number, "level_number");
VELVET_EVENT_ENTRY(k_Type_Level_Name, "level_name");
VELVET_EVENT_ENTRY(k_Type_Level_Count, "level_count");
VELVET_EVENT_ENTRY(k_Type_Level_Difficulty, "level_difficulty");
VELVET_EVENT_ENTRY(k_Type_Level_Loop, "level_loop");
VELVET_EVENT_ENTRY(k_Type_Level_Random, "level_random");
VELVET_EVENT_ENTRY(k_Type_Level_Type, "level_type");
VELVET_EVENT_ENTRY(k_Type_Level_Time, "level_time");
VELVET_EVENT_ENTRY(k_Type_Level_Progress, "level_progress");
VELVET_EVENT_ENTRY(k_Type_Level_Continue, "level_continue");
VELVET_EVENT_ENTRY(k_Type_Level_Level, "level");
VELVET_EVENT_ENTRY(k_Type_Level_Result, "level_result");
VELVET_EVENT_ENTRY(k_Type_Stage_Number, "stage_number");
VELVET_EVENT_ENTRY(k_Type_Stage_Name, "stage_name");
VELVET_EVENT_ENTRY(k_Type_Stage_Count, "stage_count");
VELVET_EVENT_ENTRY(k_Type_Stage_Result, "stage_result");
VELVET_EVENT_ENTRY(k_Type_Stage_Time, "stage_time");
VELVET_EVENT_ENTRY(k_Type_Stage_Progress, "stage_progress");
VELVET_EVENT_ENTRY(k_Type_Stage_Continue, "stage_continue");
VELVET_EVENT_ENTRY(k_Type_FPS_Amount, "fps");
VELVET_EVENT_ENTRY(k_Type_FPS_Ticks, "fps_ticks");
VELVET_EVENT_ENTRY(k_Type_Ads_Type, "ad_type");
VELVET_EVENT_ENTRY(k_Type_Ads_Placement, "ad_placement");
VELVET_EVENT_ENTRY(k_Type_Ads_Result, "ad_result");
VELVET_EVENT_ENTRY(k_Type_Ads_Connection, "ad_connection");
VELVET_EVENT_ENTRY(k_Type_Ads_Network, "ad_network");
// Capitals are lowered without a separator being added: ad_Success in the table goes out as
// ad_success, and ad_ErrCode as ad_errcode.
VELVET_EVENT_ENTRY(k_Type_Ads_Success, "ad_Success");
VELVET_EVENT_ENTRY(k_Type_Ads_ErrorCode, "ad_ErrCode");
VELVET_EVENT_ENTRY(k_Type_Ads_ErrorDesc, "ad_ErrDesc");
VELVET_EVENT_ENTRY(k_Type_iAP_LocalizedTitle, "localized_title");
// ConvertStringObjectPair compares a detail's name with this key and leaves the value of a match
// untranslated, so a code such as USD stays exactly as built. The detail's name is still
// translated.
VELVET_EVENT_ENTRY(k_Type_iAP_IsoCurrencyCode, "iso_currency_code");
VELVET_EVENT_ENTRY(k_Type_iAP_LocalizedPrice, "localized_price");
VELVET_EVENT_ENTRY(k_Type_iAP_ProductType, "product_type");
VELVET_EVENT_ENTRY(k_Type_iAP_InAppType, "inapp_type");
VELVET_EVENT_ENTRY(k_Type_iAP_StoreSpecificID, "store_specific_id");
VELVET_EVENT_ENTRY(k_Type_iAP_HasReceipt, "has_receipt");
VELVET_EVENT_ENTRY(k_Type_iAP_ReceiptID, "receipt_id");
VELVET_EVENT_ENTRY(k_Type_iAP_TransactionID, "transaction_id");
VELVET_EVENT_ENTRY(k_Type_Store_SkinType, "skin_type");
VELVET_EVENT_ENTRY(k_Type_Store_SkinName, "skin_name");
VELVET_EVENT_ENTRY(k_Type_Store_SkinRarity, "skin_rarity");
VELVET_EVENT_ENTRY(k_Type_Store_SkinUnlockType, "skin_unlock_type");
VELVET_EVENT_ENTRY(k_Type_Tutorial_StepName, "tutorial_step_name");
VELVET_EVENT_ENTRY(k_Type_Technical_StepName, "technical_step_name");
VELVET_EVENT_ENTRY(k_Type_Technical_FirstStart, "technical_first_start");
VELVET_EVENT_ENTRY(k_Type_RateUs_ShowReason, "rate_show_reason");
VELVET_EVENT_ENTRY(k_Type_RateUs_Result, "rate_result");
VELVET_EVENT_ENTRY(k_Type_RateUs_Type, "rate_type");
VELVET_EVENT_ENTRY(k_Type_Errors_Type, "error_type");
VELVET_EVENT_ENTRY(k_Type_Errors_Place, "error_place");
VELVET_EVENT_ENTRY(k_Type_Errors_Name, "error_name");

// A value key is translated only if the pair holds it as std::string; a value of another type
// stays as built.
VELVET_EVENT_ENTRY(k_Value_Game_Closed, "game_closed");
VELVET_EVENT_ENTRY(k_Value_Level_Lose, "lose");
VELVET_EVENT_ENTRY(k_Value_Level_Win, "win");
VELVET_EVENT_ENTRY(k_Value_RateUs_NewPlayer, "new_player");
VELVET_EVENT_ENTRY(k_Value_RateUs_NewVersion, "new_version");
VELVET_EVENT_ENTRY(k_Value_RateUs_Type_Never, "never");
VELVET_EVENT_ENTRY(k_Value_RateUs_Type_Later, "later");
VELVET_EVENT_ENTRY(k_Value_RateUs_Type_Rate, "rate");
VELVET_EVENT_ENTRY(k_Value_Ads_Availability_Success, "ads_availability_success");
VELVET_EVENT_ENTRY(k_Value_Ads_Availability_NotAvailable, "ads_availability_not_available");
VELVET_EVENT_ENTRY(k_Value_Ads_Availability_Waited, "ads_availability_waited");
VELVET_EVENT_ENTRY(k_Value_Ads_Interstitial, "interstitial");
VELVET_EVENT_ENTRY(k_Value_Ads_RewardVideo, "rewarded");
VELVET_EVENT_ENTRY(k_Value_Ads_Banner, "banner");
VELVET_EVENT_ENTRY(k_Value_Ads_Start, "start");
VELVET_EVENT_ENTRY(k_Value_Ads_Watched, "watched");
// Suggests canceled, not failed, so a table that follows the suggestion reports a failed ad under
// that word.
VELVET_EVENT_ENTRY(k_Value_Ads_Failed, "canceled");
VELVET_EVENT_ENTRY(k_Value_Ads_Clicked, "clicked");
VELVET_EVENT_ENTRY(k_Value_Ads_ProviderIronSource, "ironSource");
// Texts rather than booleans, so the table can give a service its own words for the two.
VELVET_EVENT_ENTRY(k_Value_General_True, "true");
VELVET_EVENT_ENTRY(k_Value_General_False, "false");

}  // namespace EventsNamesDefault

#undef VELVET_EVENT_ENTRY

}  // namespace MirvaneSDKSlim::Analytics::inline EventsData
