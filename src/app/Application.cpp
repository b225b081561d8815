#include "app/Application.h"

#include "engine/audio/Audio.h"
#include "engine/host/Desktop.h"
#include "engine/storage/Prefs.h"
#include "platform/LocalServices.h"

namespace app {

Application::Application(const Options& i_Options) : Runtime(i_Options)
{
    engine::Prefs::Open();
    platform::ProvideLocalServices(i_Options.UsesDesktop ? engine::OpenOnDesktop
                                                         : engine::Action<const std::string&>());
    if (i_Options.UsesDesktop)
        engine::Audio::Get().OpenDevice();
}

}  // namespace app
