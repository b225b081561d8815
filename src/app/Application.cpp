#include "app/Application.h"

#include "engine/storage/Prefs.h"

namespace app {

Application::Application(const Options& i_Options) : Runtime(i_Options)
{
    engine::Prefs::Open();
}

}  // namespace app
