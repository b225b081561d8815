#pragma once

#include <string>

namespace engine {

/// Has the user's browser or file manager show the address. A failure is only logged.
void OpenOnDesktop(const std::string& i_Address);

}  // namespace engine
