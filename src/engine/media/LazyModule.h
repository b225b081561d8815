#pragma once

#include <string>

namespace engine {

/// Finds a function of a module that lies beside the program, loading the module at first use. The libraries behind
/// HTTP and video would otherwise cost every start tens of milliseconds and megabytes. Any thread may call it.
/// Throws std::runtime_error when the module or the function is missing.
void* FindModuleFunction(const std::string& i_Module, const char* i_Function);

}  // namespace engine
