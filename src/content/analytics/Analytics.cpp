/*
 * Builds the analytics objects from config/Analytics.json. One object holds the manager, the
 * module list, the four modules and the frame-rate meter. Each module's section is found by the
 * name of its service, and unknown keys are refused both at the top and inside a section, so a
 * misspelt setting does not go unnoticed.
 */
#include "content/analytics/Analytics.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FPSManager.h"
#include "services/analytics/modules/Module_AppMetrica.h"
#include "services/analytics/modules/Module_AppsFlyer.h"
#include "services/analytics/modules/Module_Facebook.h"
#include "services/analytics/modules/Module_GameAnalytics.h"
#include "services/analytics/names/EventsNames.h"

using namespace engine;
using namespace sdk::Analytics;

namespace content {
namespace {

template <class T, class Config>
void addModule(ModuleManager& io_Modules, const Json& i_Settings, Config T::*i_Config)
{
    // The module is added before its settings are read, because its own Service() names the
    // section to read.
    T* module = io_Modules.Owner()->Add<T>();
    const Json& settings = i_Settings[EnumName(module->Service())];
    settings.AllowOnly({"IsModuleEnabled", "DisabledEvents", "Config"});
    ReadJson(settings["IsModuleEnabled"], module->m_IsModuleEnabled);
    ReadJson(settings["DisabledEvents"], module->m_ModuleConfig.m_DisabledEvents.m_DisabledEvents);
    // The type of the config differs from module to module, so the caller passes a pointer to the
    // member and ReadJson fills that one.
    ReadJson(settings["Config"], module->*i_Config);
    io_Modules.m_Modules.emplace_back(module);
}

}  // namespace

// CheckSceneSettings also runs this for an inactive trial object that it destroys at once. Keep it
// to reading settings and adding objects below i_ManagersRoot.
void BuildAnalytics(SceneObject* i_ManagersRoot)
{
    const Json settings = Assets::LoadJson("config/Analytics.json");
    // The last four names have to match what EnumName gives for the modules' services, or a
    // section would be refused here or not found later.
    settings.AllowOnly(
        {"AnalyticsEnabled", "GlobalDisabledEvents", "GameAnalytics", "AppMetrica", "AppsFlyer", "Facebook"});

    SceneObject* object = i_ManagersRoot->AddChild("AnalyticsManager");
    auto* manager = object->Add<sdk::AnalyticsManager>();
    ReadJson(settings["AnalyticsEnabled"], manager->m_AnalyticsEnabled);
    ReadJson(settings["GlobalDisabledEvents"], manager->m_GlobalDisabledEvents.m_DisabledEvents);
    manager->m_EventConstants = std::make_shared<EventsSO>(EventsNames::Load().ToTable());

    // The module list must exist before the calls below, which add each module to its object and
    // enter it in the list.
    ModuleManager& modules = *object->Add<ModuleManager>();
    addModule(modules, settings, &Module_GameAnalytics::m_GameAnalyticsConfig);
    addModule(modules, settings, &Module_AppMetrica::m_AppMetricaConfig);
    addModule(modules, settings, &Module_AppsFlyer::m_AppsFlyerConfig);
    addModule(modules, settings, &Module_Facebook::m_FacebookConfig);
    object->Add<FPSManager>();
}

}  // namespace content
