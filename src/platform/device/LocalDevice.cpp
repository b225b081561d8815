/*
 * Stands in for device services with records and a switch.
 */
#include "platform/device/LocalDevice.h"

namespace platform {

void LocalHaptics::Play(eHaptic i_Kind)
{
    if (i_Kind != eHaptic::None)
        record(i_Kind);
}

void LocalReachability::SetOnline(bool i_IsOnline)
{
    // The exchange stores first, so listeners already see the new state.
    if (std::exchange(m_IsOnline, i_IsOnline) != i_IsOnline)
        OnStatusChanged(i_IsOnline);
}

void LocalAddressOpener::Open(const std::string& i_Address)
{
    record(i_Address);
    // Other schemes are recorded only.
    if (i_Address.starts_with("https://") || i_Address.starts_with("http://") || i_Address.starts_with("file://"))
        m_Desktop(i_Address);
}

}  // namespace platform
