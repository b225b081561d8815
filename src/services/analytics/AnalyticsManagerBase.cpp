/*
 * Passes lifecycle steps and events on to the modules that m_Modules() lists. The Log methods pack
 * their arguments and end in sendEvent(), which drops disabled names and hands the rest over with
 * the shared dynamic data. That data and the initialization data are made on first use and then
 * kept.
 */
#include "services/analytics/AnalyticsManagerBase.h"

#include "engine/base/Format.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "services/analytics/FPSManager.h"
#include "services/analytics/modules/ModuleUtils.h"
#include "services/analytics/records/GAData.h"

namespace MirvaneSDKSlim {
using namespace Analytics;

namespace {

constexpr float c_LAUNCH_EVENT_DELAY = 2;
constexpr std::string_view k_ProductName = "Velvet Comet";

}  // namespace

StorageManager& AnalyticsManagerBase::m_StorageData()
{
    return *StorageManager::Instance();
}

int AnalyticsManagerBase::CurrentLevel() const
{
    return reportedLevel(m_StorageData().CurrentLevel());
}

int AnalyticsManagerBase::HighScoreLevel() const
{
    return reportedLevel(m_StorageData().HighScoreLevel());
}

// Takes the level from HighScoreLevel(), which goes through reportedLevel(), so this text agrees
// with the other reports; the counts come straight from storage.
std::string AnalyticsManagerBase::GameLaunchDetails() const
{
    const StorageManager& storage = m_StorageData();
    return engine::Format(
        "GameLaunch: {0} HighScoreLevel: {1} TotalAttempts: {2} TotalVideosWatched: {3} Name: {4} Config: {5}",
        storage.GameLaunchCount(), HighScoreLevel(), storage.TotalAttempts(), storage.TotalVideosWatched(),
        k_ProductName, RemoteSettingsManager::Instance()->FirebaseRemoteConfig.ConfigVersion.Value());
}

void AnalyticsManagerBase::Initialize()
{
    for (Module* module : m_Modules())
        module->OnServiceStart();
    // Scheduled only after each module's OnServiceStart(), so the launch event finds them started.
    CallLater("onLogServiceStartEvent", c_LAUNCH_EVENT_DELAY, &AnalyticsManagerBase::onLogServiceStartEvent);
    startImpl();
}

void AnalyticsManagerBase::LogEvent(const std::string& i_EventCategory, const OptionalText& i_EventAction,
                                    const OptionalText& i_EventLabel, std::int64_t i_Value,
                                    const std::vector<kv>& i_FirebaseEventTypes)
{
    DetailList& details = EventNameObjectPairListPooled::CreatePooled();
    // ToKeyValuePair() may give null; such parameters are skipped, so this loop adds no null to
    // the list.
    for (const kv& parameter : i_FirebaseEventTypes)
        if (EventNameObjectPair* detail = parameter.ToKeyValuePair())
            details.push_back(detail);
    // The category doubles as the event name, so disabling "LogLevelProgress" stops the events of
    // LogLevelProgress().
    sendEvent(i_EventCategory, GADataContainer::CreatePooled({i_EventCategory, i_EventAction, i_EventLabel}, i_Value),
              details);
}

void AnalyticsManagerBase::LogLevelProgress(const std::vector<kv>& i_Params)
{
    // The pattern pads to two digits: level 7 is sent as "07", level 12 as "12".
    LogEvent("LogLevelProgress", "LevelId", engine::ToText(CurrentLevel(), "00"), 0, i_Params);
}

void AnalyticsManagerBase::LogAppMetricaEvent(const std::string& i_EventName, const platform::Parameters& i_KeyPairs)
{
    // No GA data goes along, so each module's OnSendEvent() has to accept null there.
    sendEvent(i_EventName, nullptr, ModuleUtils::TupleToStringObjectPair(i_KeyPairs));
}

// Fills only what is unset, so a module manager or event constants assigned earlier stay.
void AnalyticsManagerBase::ValidateHook()
{
    if (!m_ModuleManager)
        m_ModuleManager = Owner()->GetOrAdd<ModuleManager>();
    if (!m_EventConstants)
        m_EventConstants = std::make_shared<EventsSO>();
}

void AnalyticsManagerBase::OnAwakeEvent()
{
    if (!m_AnalyticsEnabled)
        return;
    for (Module* module : m_Modules())
        module->OnServiceAwake(m_InitializationData());
    onAwakeImpl();
}

void AnalyticsManagerBase::EnableHook()
{
    for (Module* module : m_Modules())
        module->OnServiceEnable();
    onEnableImpl();
}

void AnalyticsManagerBase::StartHook()
{
    if (m_AnalyticsEnabled)
        subscribe();
}

void AnalyticsManagerBase::DisableHook()
{
    for (Module* module : m_Modules())
        module->OnServiceDisable();
    onDisableImpl();
}

// m_InitializationData() keeps the first result, so m_EventConstants must be set before that first
// call.
std::unique_ptr<InitializationDataBase> AnalyticsManagerBase::getNewInitializationData() const
{
    auto data = std::make_unique<InitializationDataBase>();
    data->i_Events = m_EventConstants;
    return data;
}

std::unique_ptr<DynamicDataBase> AnalyticsManagerBase::getNewDynamicData() const
{
    return std::make_unique<DynamicDataBase>();
}

void AnalyticsManagerBase::sendEvent(const std::string& i_EventName, GADataContainer* i_GAData,
                                     const DetailList& i_Details)
{
    // The check stands before the loop, so a disabled event reaches no module.
    if (m_GlobalDisabledEvents.Contains(i_EventName))
        return;
    // The dynamic data is not refreshed here: modules see the values of the last
    // updateDynamicData() call, or those of a new object before the first.
    for (Module* module : m_Modules())
        module->OnSendEvent(i_EventName, m_DynamicData(), i_GAData, i_Details);
}

InitializationDataBase& AnalyticsManagerBase::m_InitializationData()
{
    if (!_initializationData)
        _initializationData = getNewInitializationData();
    return *_initializationData;
}

DynamicDataBase& AnalyticsManagerBase::m_DynamicData()
{
    if (!_dynamicData)
        _dynamicData = getNewDynamicData();
    return *_dynamicData;
}

void AnalyticsManagerBase::updateDynamicData()
{
    DynamicDataBase& data = m_DynamicData();
    data.CurrentLevel = CurrentLevel();
    data.FPSAveragePreviousLevel = FPSManager::FPSAverageLastUpdate;
    data.FPSTickPreviousLevel = FPSManager::FPSTickPreviousLevel;
    // Runs last, so it finds the values above already set and can replace them.
    updateDynamicDataImpl();
}

}  // namespace MirvaneSDKSlim
