#pragma once

#include "services/analytics/modules/Module.h"

namespace MirvaneSDKSlim::Analytics::inline Modules {

struct Module_AppMetricaConfig {
    static constexpr std::string_view VERSION = "5.2.0";

    std::string m_ID;  ///< The API key; without one the module never becomes ready.
    bool m_ExceptionsReporting = true;
    int m_SessionTimeoutSec = 300;
    bool m_LocationTracking = false;  ///< Not passed to the service.
    bool m_Logs = true;
    bool m_HandleFirstActivationAsUpdate = false;
    bool m_StatisticsSending = true;
    bool m_RevenueTrackingEnabled = false;
};
BOOST_DESCRIBE_STRUCT(Module_AppMetricaConfig, (),
                      (m_ID, m_ExceptionsReporting, m_SessionTimeoutSec, m_LocationTracking, m_Logs,
                       m_HandleFirstActivationAsUpdate, m_StatisticsSending, m_RevenueTrackingEnabled))

/// Sends every event under its name. The service is activated on waking, before consent, and is ready once it has
/// told the device's identifier; events wait for that, and are given up if it fails.
class Module_AppMetrica : public Module {
public:
    /// Events beyond this many waiting ones are dropped.
    static constexpr std::size_t c_MAX_WAITING_EVENTS = 100;

    Module_AppMetricaConfig m_AppMetricaConfig;

    eAnalyticsServices Service() const override { return eAnalyticsServices::AppMetrica; }
    const char* ServiceDefineDirective() const override { return AnalyticsDirectives::k_ENABLE_APPMETRICA_DIRECTIVE; }
    std::vector<std::string> PluginDataPaths() const override { return {pluginPath("AppMetrica")}; }

    void OnServiceEnable() override;
    void OnServiceDisable() override;
    void OnServiceApplicationPause(bool i_PauseStatus) override;

private:
    /// Owns its details, since the pool may hand the originals to another event meanwhile.
    struct WaitingEvent {
        std::string Name;
        platform::Parameters Details;
    };

    void onServiceAwakeImpl(const InitializationDataBase&) override;
    void onServiceStartImpl() override;
    void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&, GADataContainer*,
                         const DetailList& i_Details) override;

    void onDeviceId(std::optional<std::string> i_DeviceId);
    void eventOnQueue(const std::string& i_EventName, const DetailList& i_Details);
    void report(const std::string& i_EventName, const DetailList& i_Details);
    void handleLog(const std::string& i_Condition);

    bool m_CurrentPauseStatus = false;
    bool m_IsAwaitingDeviceId = false;
    std::vector<WaitingEvent> m_WaitingEvents;
};

}  // namespace MirvaneSDKSlim::Analytics::inline Modules
