#include "engine/media/LazyModule.h"

#include "engine/base/Files.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

void* FindModuleFunction(const std::string& i_Module, const char* i_Function)
{
    const std::string file = ProgramFolder() + "/lib" + i_Module + ".so";
    // Never closed: the objects that a module made run its code for as long as they live.
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* function = library ? dlsym(library, i_Function) : nullptr;
    if (!function)
        throw std::runtime_error(dlerror());
    return function;
}

}  // namespace engine
