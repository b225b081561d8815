/*
 * Hashes a fixed prefix and the machine's identifier into 16 hex digits; a missing file counts as
 * empty.
 */
#include "platform/device/DeviceIdentifier.h"

#include "engine/base/Files.h"

#include <fmt/core.h>

namespace platform {

std::string DeviceIdentifier()
{
    const std::string machine = engine::ReadFile("/etc/machine-id").value_or("");
    return fmt::format("{:016x}", std::hash<std::string>()("velvet-comet" + machine));
}

}  // namespace platform
