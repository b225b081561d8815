#pragma once

#include "engine/base/Action.h"

#include <string>

namespace platform {

/// Hands engine::Services the local stand-ins that draw nothing: Haptics, Reachability, AddressOpener,
/// DesignAnalytics, SessionAnalytics and Attribution. Without a desktop, opened addresses are only recorded.
void ProvideLocalServices(engine::Action<const std::string&> i_OpenOnDesktop = {});

}  // namespace platform
