/*
 * Brings a run of the game up in a fixed order: settings first, then services, the save, sound and
 * scenes. A bad setting thus stops the start before the save is opened. The consent, ad and store
 * services are local ones, each given the windows or looks it shows from the content code.
 */
#include "app/Application.h"

#include "content/GameScene.h"
#include "content/framework/Startup.h"
#include "content/monetisation/ServiceWindows.h"
#include "engine/audio/Audio.h"
#include "engine/host/Desktop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/storage/Prefs.h"
#include "framework/core/config/GameSettings.h"
#include "framework/core/startup/UserConsentManager.h"
#include "game/hall/config/GameConfig.h"
#include "platform/LocalServices.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/consent/LocalConsent.h"
#include "platform/store/LocalStore.h"

using namespace engine;

namespace app {
namespace {

void loadSettings(const Options& i_Options)
{
    // Or-ing keeps a debug mode that the config itself has switched on; the option can add it but
    // not take it away.
    GameConfig::Instance()->Debug.m_DebugMode |= i_Options.ForcesDebugMode;
    sdk::GameSettings::Instance();
    UCM::UserConsentManager::Instance();
    content::CheckSceneSettings();
}

}  // namespace

void ProvideServices(const Options& i_Options)
{
    // Without a desktop the action is empty, so no link reaches a browser.
    platform::ProvideLocalServices(i_Options.UsesDesktop ? OpenOnDesktop : Action<const std::string&>());
    Services::Provide<platform::Consent>(std::make_unique<platform::LocalConsent>(content::ConsentWindowTemplate()));
    Services::Provide<platform::AdMediation>(std::make_unique<platform::LocalAdMediation>(content::TestAdLooks()));
    Services::Provide<platform::Store>(std::make_unique<platform::LocalStore>(content::PaymentSheetTemplate()));
}

Application::Application(const Options& i_Options) : Runtime(i_Options)
{
    loadSettings(i_Options);
    ProvideServices(i_Options);
    Prefs::Open();
    if (i_Options.UsesDesktop)
        Audio::Get().OpenDevice();
    content::RegisterScenes();
    // Number 0 exists once the scenes are registered, so this has to follow the line above.
    Scenes::Load(0);
}

}  // namespace app
