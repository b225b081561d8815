/*
 * Feeds the design analytics service from two sides: events with a data container go out as design
 * events under translated names, and level starts and ends as progression events. Waking fills the
 * service's settings, initialises it and then marks the module ready. Both sending paths first ask
 * canSendEvent, while exception reports ask IsWorking. The settings belong to the service, not to
 * the module, so a raised error limit lasts from one report to the next.
 */
#include "services/analytics/modules/Module_GameAnalytics.h"

#include "engine/base/Format.h"
#include "engine/scene/Services.h"
#include "services/analytics/modules/ModuleUtils.h"
#include "services/analytics/names/EventsNamesDefault.h"
#include "services/analytics/records/GAData.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

using namespace EventsNamesDefault;
using platform::DesignAnalytics;
using platform::eProgressionStatus;

constexpr int c_MAX_ERROR_COUNT = 100;
/// A report that the game asks for must not be crowded out by those that came before.
constexpr int c_EXTRA_ERRORS_PER_REPORT = 5;

DesignAnalytics& service()
{
    return engine::Services::Get<DesignAnalytics>();
}

// The letters pass as unsigned char because std::tolower is undefined for negative values other
// than EOF. An empty word gives an empty range and so counts as not found.
bool containsIgnoringCase(const std::string& i_Text, const std::string& i_Word)
{
    const auto lower = [](unsigned char i_Letter) { return std::tolower(i_Letter); };
    return !std::ranges::search(i_Text, i_Word, {}, lower, lower).empty();
}

}  // namespace

std::string Module_GameAnalyticsConfig::getGAName(const std::string& i_Platform)
{
    if (!engine::Services::Find<DesignAnalytics>())
        return "GameAnalyticsSDK.GameAnalytics.SettingsGA not found";
    std::string name = "None";
    // The loop does not stop at a match, so with several games for one platform the last one wins;
    // without a match the name stays None.
    for (const auto& [platform, game, studio] : service().m_Settings.SelectedGames)
        if (containsIgnoringCase(platform, i_Platform))
            name = game + " @ " + studio.value_or("None");
    return name;
}

std::vector<std::string> Module_GameAnalytics::PluginDataPaths() const
{
    std::vector paths{pluginPath("GameAnalytics"), pluginPath("Gizmos")};
    for (const std::string folder : {"/Plugins/Android/", "/Plugins/Android/GameAnalytics/"})
        for (const char* file : {"analytics.aar", "analytics-bridge.jar", "analytics-install-referrer.jar"})
            paths.push_back(folder + file);
    for (const char* file : {"libAnalytics.a", "Analytics.h", "AnalyticsBridge.m"})
        paths.push_back(std::string("/Plugins/iOS/") + file);
    return paths;
}

void Module_GameAnalytics::OnLevelStarted(GameLoopEventsData i_Level, const DynamicDataBase&)
{
    sendProgression(k_Name_Level_Start.Name, eProgressionStatus::Start, i_Level.LevelNumber);
}

void Module_GameAnalytics::OnLevelCompleted(GameLoopEventsData i_Level, const DynamicDataBase&)
{
    sendProgression(k_Name_Level_Completed.Name, eProgressionStatus::Complete, i_Level.LevelNumber);
}

void Module_GameAnalytics::OnLevelFailed(GameLoopEventsData i_Level, const DynamicDataBase&)
{
    sendProgression(k_Name_Level_Failed.Name, eProgressionStatus::Fail, i_Level.LevelNumber);
}

void Module_GameAnalytics::LogGAException(const std::string& i_FunctionName, const std::string& i_ExMessage,
                                          const std::string& i_StackTrace)
{
    if (!IsWorking())
        return;
    // The limit grows with each report: from 100, three reports take it to 115. It is raised
    // before sending, so that this report already has the room.
    service().m_Settings.MaxErrorCount += c_EXTRA_ERRORS_PER_REPORT;
    service().SendException(i_FunctionName + " Error: " + i_ExMessage, i_StackTrace);
}

void Module_GameAnalytics::onServiceAwakeImpl(const InitializationDataBase&)
{
    DesignAnalytics::Settings& settings = service().m_Settings;
    settings.CustomDimensions01 = m_GameAnalyticsConfig.m_CustomDimensions01;
    settings.CustomDimensions02 = m_GameAnalyticsConfig.m_CustomDimensions02;
    settings.CustomDimensions03 = m_GameAnalyticsConfig.m_CustomDimensions03;
    settings.UsesBuildNumber = settings.SubmitsErrors = true;
    settings.SubmitsAverageFps = settings.SubmitsCriticalFps = m_GameAnalyticsConfig.m_SubmitFPS;
    settings.LogsInBuilds = settings.LogsInEditor = false;
    settings.MaxErrorCount = c_MAX_ERROR_COUNT;
    // Comes after the settings are filled, so that the service starts with them.
    service().Initialize();
    m_IsModuleInit = true;
    onInitialized();
}

void Module_GameAnalytics::onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&,
                                           GADataContainer* i_GaDataContainer, const DetailList& i_Details)
{
    if (!i_GaDataContainer || !canSendEvent(i_EventName))
        return;
    // Category() below returns the joined name that this call rebuilds, so it must come before the
    // loop. Likewise, the details are translated before fields is built from them.
    i_GaDataContainer->ConvertEventData(*m_ModuleConfig.EventsConsts, m_Partner);
    convertEvent(i_EventName, i_Details);
    const auto& fields = ModuleUtils::StringObjectPairToDictionaryStringObject(i_Details, true);
    // One event may give several design events, all with the same fields. A float holds whole
    // numbers exactly up to 16777216; 16777217 would go out as 16777216.
    for (const GAData* entry : i_GaDataContainer->Entries())
        service().SendDesignEvent(entry->Category(), static_cast<float>(entry->Value()),
                                  fields.empty() ? nullptr : &fields);
}

// The event name serves only the check. What goes out is the status and the level, with 00 as a
// pattern of at least two digits: 7 becomes 07.
void Module_GameAnalytics::sendProgression(std::string_view i_EventName, eProgressionStatus i_Status, int i_LevelNumber)
{
    if (canSendEvent(i_EventName))
        service().SendProgressionEvent(i_Status, engine::ToText(i_LevelNumber, "00"));
}

}  // namespace MirvaneSDKSlim::Analytics
