#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/names/AnalyticsServices.h"
#include "services/analytics/records/EventNameObjectPair.h"
#include "services/analytics/records/ModuleData.h"

namespace MirvaneSDKSlim::Analytics {

class GADataContainer;

/// The names of the services' build switches.
struct AnalyticsDirectives {
    static constexpr const char* k_ENABLE_GAMEANALYTICS_DIRECTIVE = "ENABLE_GAMEANALYTICS";
    static constexpr const char* k_ENABLE_FACEBOOK_DIRECTIVE = "ENABLE_FACEBOOK";
    static constexpr const char* k_ENABLE_APPSFLYER_DIRECTIVE = "ENABLE_APPSFLYER";
    static constexpr const char* k_ENABLE_APPMETRICA_DIRECTIVE = "ENABLE_APPMETRICA";
};

inline namespace Modules {

class ModuleBase : public engine::Component {};

/// The link to one analytics service. The manager wakes it at creation and starts it after consent; it sends once
/// the subclass has found its service ready.
class Module : public ModuleBase {
public:
    struct Module_Config {
        DisabledEvents m_DisabledEvents;
        std::shared_ptr<const EventsSO> EventsConsts;  ///< Replaced by the manager's on waking.
    };

    bool m_IsModuleEnabled = true;
    ePartners m_Partner = ePartners::Pelgra;
    Module_Config m_ModuleConfig;

    bool IsModuleEnabled() const { return m_IsModuleEnabled; }
    void SetIsModuleEnabled(bool i_IsEnabled) { m_IsModuleEnabled = i_IsEnabled; }
    /// Enabled, woken and ready.
    bool IsWorking() const { return m_IsModuleEnabled && m_IsModuleInit && m_IsInitCalled; }
    virtual eAnalyticsServices Service() const = 0;

    /// Waking and starting happen once each; a second call logs an error.
    void OnServiceAwake(const InitializationDataBase& i_InitializationData);
    void OnServiceStart();
    virtual void OnServiceEnable() {}
    virtual void OnServiceDisable() {}
    virtual void OnServiceApplicationPause(bool /*i_PauseStatus*/) {}
    /// The container may be null. It and the details are shared with the other modules, and translated in place.
    virtual void OnSendEvent(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                             GADataContainer* i_GaDataContainer, const DetailList& i_Details);

    // What an authoring tool shows about the module.
    virtual bool PartnerCanBeManuallySet() const { return true; }
    bool ShowEditablePartner() const { return PartnerCanBeManuallySet(); }
    bool ShowNonEditablePartner() const { return !PartnerCanBeManuallySet(); }
    virtual const char* ServiceDefineDirective() const = 0;
    /// Where the service's library would lie, from the data folder.
    virtual std::vector<std::string> PluginDataPaths() const = 0;
    bool NoFoldersFoundError() const;
    bool SomeFoldersFoundWarning() const;
    void logPluginFolders() const;

protected:
    static constexpr std::string_view k_PluginsFolder =
        "/_MirvaneSDK_Slim/Scripts/Managers/Analytics/Runtime/_3rd_Party";

    virtual void onServiceAwakeImpl(const InitializationDataBase& i_InitializationData) = 0;
    virtual void onServiceStartImpl() {}
    virtual void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                                 GADataContainer* i_GaDataContainer, const DetailList& i_Details) = 0;
    /// Comes when the service has become ready.
    virtual void onInitialized() {}

    /// Takes the untranslated key.
    bool canSendEvent(std::string_view i_EventName) const;
    static bool findDetailValue(std::string_view i_Value, const DetailList& i_List);
    /// Translates the details for this module's service, and gives the event's name there.
    std::string convertEvent(std::string i_EventName, const DetailList& i_Details) const;
    /// The path of something in the plugin folder of this module's service.
    std::string pluginPath(std::string_view i_Name) const;

    bool m_IsModuleInit = false;  ///< The service is ready; the subclass sets it.

private:
    // A module follows the manager's life cycle, not its own.
    void EnableHook() final {}
    void DisableHook() final {}
    void PauseHook(bool) final {}

    bool claimFirstCall(bool& io_IsCalled) const;

    bool m_IsInitCalled = false;
    bool m_IsAppLaunchCalled = false;
};

/// Holds the modules in the order in which they get every call.
class ModuleManager final : public engine::Component {
public:
    std::vector<engine::Ref<Module>> m_Modules;

    const std::vector<engine::Ref<Module>>& Modules() const { return m_Modules; }
};

}  // namespace Modules
}  // namespace MirvaneSDKSlim::Analytics
