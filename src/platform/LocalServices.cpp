/*
 * Registers one local implementation under each service interface, which is how callers look them
 * up.
 */
#include "platform/LocalServices.h"

#include "platform/analytics/LocalAnalytics.h"
#include "platform/device/LocalDevice.h"

namespace platform {

void ProvideLocalServices(engine::Action<const std::string&> i_OpenOnDesktop)
{
    using engine::Services;
    Services::Provide<Haptics>(std::make_unique<LocalHaptics>());
    // LocalAdSource::Shortage fetches this through Services::Get, so it has to be provided before
    // the first ad answer comes due or IsReady is asked.
    Services::Provide<Reachability>(std::make_unique<LocalReachability>());
    Services::Provide<AddressOpener>(std::make_unique<LocalAddressOpener>(std::move(i_OpenOnDesktop)));
    Services::Provide<DesignAnalytics>(std::make_unique<LocalDesignAnalytics>());
    Services::Provide<SessionAnalytics>(std::make_unique<LocalSessionAnalytics>());
    Services::Provide<Attribution>(std::make_unique<LocalAttribution>());
}

}  // namespace platform
