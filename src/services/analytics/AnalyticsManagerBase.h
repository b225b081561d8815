#pragma once

#include "framework/core/Singleton.h"
#include "services/analytics/modules/Hooks.h"
#include "services/analytics/modules/Module.h"
#include "services/analytics/records/kv.h"

namespace MirvaneSDKSlim {

class AnalyticsManager;
class LevelData;
class StorageManager;

namespace Analytics::inline EventsData {
struct EventEntry;
}

/// Turns the game's level, ad, purchase, rate-us, launch and pause events into analytics events, and hands each to
/// every module in turn. The handlers are in EventHandlers.cpp, the details that they send in EventDetails.cpp.
class AnalyticsManagerBase : public Singleton<AnalyticsManager> {
public:
    bool m_AnalyticsEnabled = true;  ///< Off, no module is woken and no game event is heard.
    bool m_IsCurrentLevelZeroBased = false;
    Analytics::DisabledEvents m_GlobalDisabledEvents;
    std::shared_ptr<const Analytics::EventsSO> m_EventConstants;  ///< Left out, every key is sent as it is.
    engine::Ref<Analytics::ModuleManager> m_ModuleManager;        ///< Left out, it is the one on this object.

    int ExecutionOrder() const override { return eExecutionOrder::AnalyticsManager; }

    /// The stored level, plus one when levels count from zero.
    int CurrentLevel() const;
    int HighScoreLevel() const;
    /// A line about this launch, for display.
    std::string GameLaunchDetails() const;

    /// Starts the modules, once consent has ended. The launch event follows two seconds later.
    void Initialize();

    /// A free-form event under the category as its key. A parameter without a value is left out.
    void LogEvent(const std::string& i_EventCategory, const Analytics::OptionalText& i_EventAction,
                  const Analytics::OptionalText& i_EventLabel, std::int64_t i_Value,
                  const std::vector<Analytics::kv>& i_FirebaseEventTypes = {});
    void LogLevelProgress(const std::vector<Analytics::kv>& i_Params);
    /// An event without design-event parts.
    virtual void LogAppMetricaEvent(const std::string& i_EventName, const platform::Parameters& i_KeyPairs);

    // No service takes these.
    void LogOpenUrlEvent() {}
    void LogOpenFromNotification(const std::string& /*i_Name*/) {}
    void LogEventCritical(const std::string& /*i_EventAction*/, const std::string& /*i_EventLabel*/, std::int64_t) {}

protected:
    using DetailList = Analytics::DetailList;

    void ValidateHook() override;
    void OnAwakeEvent() override;
    void EnableHook() override;
    void StartHook() override;
    void DisableHook() override;
    void PauseHook(bool i_IsPaused) override;

    virtual std::unique_ptr<Analytics::InitializationDataBase> getNewInitializationData() const;
    virtual std::unique_ptr<Analytics::DynamicDataBase> getNewDynamicData() const;
    virtual void updateDynamicDataImpl() {}
    virtual void onAwakeImpl() {}
    virtual void startImpl() {}
    virtual void onEnableImpl() {}
    virtual void onDisableImpl() {}

    // Each gives a pooled list. A game replaces the details of an event by overriding its builder.
    virtual DetailList& getDetailsOnLogServiceStartEvent();
    virtual DetailList& getDetailsOnApplicationPause(bool i_PauseStatus);
    virtual DetailList& getDetailsOnLevelLoaded(const LevelData&);
    virtual DetailList& getDetailsOnLevelStarted(const LevelData&);
    virtual DetailList& getDetailsOnLevelCompleted(const LevelData&);
    virtual DetailList& getDetailsOnLevelFailedNoContinue(const LevelData&);
    virtual DetailList& getDetailsOnLevelContinue(const LevelData&);
    virtual DetailList& getDetailsOnLogBannerShownSuccess(PlacementName);
    virtual DetailList& getDetailsOnLogBannerShownFailed(PlacementName, const IAdNetworkError&);
    virtual DetailList& getDetailsOnLogInterstitialAvailability(PlacementName, eAdsAvailabilityResult);
    virtual DetailList& getDetailsOnLogInterstitialOpen(PlacementName);
    virtual DetailList& getDetailsOnLogInterstitialShownSuccess(eVideoAdsSuccessResult, PlacementName);
    virtual DetailList& getDetailsOnLogInterstitialShownFailed(PlacementName, const IAdNetworkError&);
    virtual DetailList& getDetailsOnLogRewardVideoAvailability(PlacementName, eAdsAvailabilityResult);
    virtual DetailList& getDetailsOnLogRewardVideoOpen(PlacementName);
    virtual DetailList& getDetailsOnLogRewardVideoShownSuccess(eVideoAdsSuccessResult, PlacementName);
    virtual DetailList& getDetailsOnLogRewardVideoClosed(PlacementName);
    virtual DetailList& getDetailsOnLogRewardVideoShownFailed(PlacementName, const IAdNetworkError&);
    virtual DetailList& getDetailsOnIAP_PurchaseComplete(const iAPProduct&);
    virtual DetailList& getDetailsOnIAP_PurchaseFailed(const iAPProduct&);
    virtual DetailList& getDetailsOnIAP_PurchaseRestoreComplete(const iAPProduct&);
    virtual DetailList& getDetailsOnIAP_PurchaseRestoreFailed(const iAPProduct&);
    virtual DetailList& getDetailsOnGameAwakeAfterLostFocus(const LevelData&);
    virtual DetailList& getDetailsOnRateUs(const std::string& i_ShowReason, const std::string& i_RateUsResult,
                                           int i_NumberOfStars);

    /// The container may be null. Does nothing for a key that is disabled.
    void sendEvent(const std::string& i_EventName, Analytics::GADataContainer* i_GAData, const DetailList& i_Details);
    const std::vector<engine::Ref<Analytics::Module>>& m_Modules() const { return m_ModuleManager->Modules(); }
    static StorageManager& m_StorageData();
    /// Both are made on first use.
    Analytics::InitializationDataBase& m_InitializationData();
    Analytics::DynamicDataBase& m_DynamicData();

    // No event reaches these two; a game that shows banners may subscribe them.
    void logBannerShownSuccess(PlacementName);
    void logBannerShownFailed(PlacementName, const IAdNetworkError&);

private:
    using EventEntry = Analytics::EventEntry;
    using LevelDetails = DetailList& (AnalyticsManagerBase::*)(const LevelData&);
    using LevelHook = void (Analytics::IGameLoop::*)(Analytics::GameLoopEventsData, const Analytics::DynamicDataBase&);

    void FrameHook() override { updateDynamicData(); }

    void updateDynamicData();
    void subscribe();
    int reportedLevel(int i_StoredLevel) const { return i_StoredLevel + (m_IsCurrentLevelZeroBased ? 1 : 0); }
    template <class... Entries>
    bool isDisabled(const Entries&... i_Keys) const;
    /// Sends an event whose parts are its own key followed by the given ones.
    template <class... Parts>
    void send(const EventEntry& i_Key, const DetailList& i_Details, const Parts&... i_Parts);
    /// Calls the hook on each module that has it, with the dynamic data last.
    template <class Interface, class Signature, class... Args>
    void callHook(Signature Interface::*i_Hook, const Args&... i_Args);
    void logLevel(const EventEntry& i_Key, const LevelData& i_Level, LevelDetails i_Details, LevelHook i_Hook);

    static const char* boolKey(bool i_Value);
    static const char* convertAdsAvailabilityResult(eAdsAvailabilityResult i_Result);

    void onLogServiceStartEvent();
    void onLogServiceStartEvent(bool i_DummyParam);
    void onLevelLoaded(const LevelData&);
    void onLevelStarted(const LevelData&);
    void onLevelCompleted(const LevelData&);
    void onLevelFailedNoContinue(const LevelData&);
    void onLevelContinue(const LevelData&);
    void onGameAwakeAfterGameClosed(const LevelData&);
    void logInterstitialAvailability(PlacementName, eAdsAvailabilityResult);
    void logInterstitialOpen(PlacementName);
    void logInterstitialShownSuccess(eVideoAdsSuccessResult, PlacementName);
    void logInterstitialShownFailed(PlacementName, const IAdNetworkError&);
    void logRewardVideoAvailability(PlacementName, eAdsAvailabilityResult);
    void logRewardVideoOpen(PlacementName);
    void logRewardVideoShownSuccess(eVideoAdsSuccessResult, PlacementName);
    void logRewardVideoClosed(PlacementName, bool i_IsRVSuccess);
    void logRewardVideoShownFailed(PlacementName, const IAdNetworkError&);
    void onIAP_PurchaseComplete(const iAPProduct&);
    // Failed and restored purchases are heard but not reported.
    void onIAP_PurchaseFailed(const iAPProduct&, ePurchaseFailureReason) {}
    void onIAP_PurchaseRestoreComplete(const iAPProduct&) {}
    void onIAP_PurchaseRestoreFailed(const iAPProduct&, ePurchaseFailureReason) {}
    void onRateUs(const std::string& i_ShowReason, const std::string& i_RateUsResult, int i_NumberOfStars);

    std::unique_ptr<Analytics::InitializationDataBase> _initializationData;
    std::unique_ptr<Analytics::DynamicDataBase> _dynamicData;
};

}  // namespace MirvaneSDKSlim
