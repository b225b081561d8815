#pragma once

#include <string>

namespace platform {

/// The same text in every run on one machine. It does not give the machine's own identifier away.
std::string DeviceIdentifier();

}  // namespace platform
