/*
 * Declares the design analytics module and its configuration. The configuration is copied into the
 * service when the module wakes, so it must be filled before then; later changes do not reach the
 * service until another waking. The private overrides are the hooks of Module, and IGameLoop
 * brings the level callbacks, of which start, completion and failure send something.
 */
#pragma once

#include "platform/analytics/DesignAnalytics.h"
#include "services/analytics/modules/Hooks.h"
#include "services/analytics/modules/Module.h"

namespace MirvaneSDKSlim::Analytics::inline Modules {

struct Module_GameAnalyticsConfig {
    // Switches the average and the critical frame rate reports together.
    bool m_SubmitFPS = true;
    std::vector<std::string> m_CustomDimensions01{"ConfigVersion_0.1",   "ConfigVersion_0.1.0", "ConfigVersion_0.2",
                                                  "ConfigVersion_0.2.0", "ConfigVersion_0.3",   "ConfigVersion_0.3.0"};
    std::vector<std::string> m_CustomDimensions02{"LevelComplete_1", "LevelComplete_2", "LevelComplete_3",
                                                  "LevelComplete_4", "LevelComplete_5", "LevelComplete_10"};
    // Empty by default, and copied even then, so it replaces whatever list the service had.
    std::vector<std::string> m_CustomDimensions03;

    /// The game that the service has selected for the platform, as "game @ studio".
    static std::string GAIOSName() { return getGAName("iOS"); }
    static std::string GAAndroidName() { return getGAName("Android"); }

private:
    // Gives a readable text in each case: a notice if the service is not found, None if no game
    // matches.
    static std::string getGAName(const std::string& i_Platform);
};
// Describes the fields to code that walks them by reflection; a field left out of the list stays
// invisible to it.
BOOST_DESCRIBE_STRUCT(Module_GameAnalyticsConfig, (),
                      (m_SubmitFPS, m_CustomDimensions01, m_CustomDimensions02, m_CustomDimensions03))

/// Sends each event that has parts as design events, and a level's start and end as progression events.
/// It is ready from its waking on, before consent.
class Module_GameAnalytics : public Module, public IGameLoop {
public:
    Module_GameAnalyticsConfig m_GameAnalyticsConfig;

    eAnalyticsServices Service() const override { return eAnalyticsServices::GameAnalytics; }
    const char* ServiceDefineDirective() const override
    {
        return AnalyticsDirectives::k_ENABLE_GAMEANALYTICS_DIRECTIVE;
    }
    std::vector<std::string> PluginDataPaths() const override;

    void OnLevelLoaded(GameLoopEventsData, const DynamicDataBase&) override {}
    void OnLevelStarted(GameLoopEventsData i_Level, const DynamicDataBase&) override;
    void OnLevelCompleted(GameLoopEventsData i_Level, const DynamicDataBase&) override;
    void OnLevelFailed(GameLoopEventsData i_Level, const DynamicDataBase&) override;
    void OnLevelContinued(GameLoopEventsData, const DynamicDataBase&) override {}

    // Does nothing unless the module is working; otherwise it raises the service's error limit
    // before sending.
    void LogGAException(const std::string& i_FunctionName, const std::string& i_ExMessage,
                        const std::string& i_StackTrace);

private:
    void onServiceAwakeImpl(const InitializationDataBase&) override;
    void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&, GADataContainer* i_GaDataContainer,
                         const DetailList& i_Details) override;

    void sendProgression(std::string_view i_EventName, platform::eProgressionStatus i_Status, int i_LevelNumber);
};

}  // namespace MirvaneSDKSlim::Analytics::inline Modules
