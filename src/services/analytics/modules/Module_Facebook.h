#pragma once

#include "services/analytics/modules/Hooks.h"
#include "services/analytics/modules/Module.h"

namespace MirvaneSDKSlim::Analytics::inline Modules {

// The game ships without this service. These three hold its place, and never change their state.
struct FB {
    static constexpr bool IsInitialized = false;
    static void Init(const engine::Action<>& /*i_Action*/) {}
    static void ActivateApp() {}
};

struct FacebookSettings {
    static inline const std::vector<std::string> AppIds;
    static inline const std::vector<std::string> AppLabels;
    static constexpr FacebookSettings* Instance = nullptr;
};

struct ManifestMod {
    static void GenerateManifest() {}
};

struct Module_FacebookConfig {
    std::string m_ID;
    std::string m_IDNotes;
    std::string m_GameName;
};
BOOST_DESCRIBE_STRUCT(Module_FacebookConfig, (), (m_ID, m_IDNotes, m_GameName))

/// Never becomes ready, and sends nothing.
class Module_Facebook : public Module, public IAppLoop {
public:
    Module_FacebookConfig m_FacebookConfig;

    /// The first two identifiers, joined by a blank.
    static std::string GetFacebookAppIds();

    eAnalyticsServices Service() const override { return eAnalyticsServices::Facebook; }
    const char* ServiceDefineDirective() const override { return AnalyticsDirectives::k_ENABLE_FACEBOOK_DIRECTIVE; }
    std::vector<std::string> PluginDataPaths() const override;

    void OnAppPause(bool, const DynamicDataBase&) override {}

private:
    void onServiceAwakeImpl(const InitializationDataBase&) override;
    void onSendEventImpl(const std::string&, const DynamicDataBase&, GADataContainer*, const DetailList&) override {}
};

}  // namespace MirvaneSDKSlim::Analytics::inline Modules
