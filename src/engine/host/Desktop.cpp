/*
 * Passes the address to SDL; a nonzero result becomes a warning with SDL's reason.
 */
#include "engine/host/Desktop.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

namespace engine {

void OpenOnDesktop(const std::string& i_Address)
{
    if (SDL_OpenURL(i_Address.c_str()) != 0)
        Log::Warning("{}: cannot be opened: {}", i_Address, SDL_GetError());
}

}  // namespace engine
