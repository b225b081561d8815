/*
 * Passes haptic requests to the platform service while the stored vibration switch is on; the
 * older enum is converted first and then meets the same check.
 */
#include "framework/core/sound/HapticManager.h"

#include "engine/scene/Services.h"
#include "framework/core/storage/StorageManager.h"

using platform::eHaptic;

namespace MirvaneSDKSlim {

void HapticManager::Haptic(eHaptic i_Haptic)
{
    if (StorageManager::Instance()->IsVibrationOn())
        engine::Services::Get<platform::Haptics>().Play(i_Haptic);
}

void HapticManager::Haptic(Taptics::HapticTypes i_Haptic)
{
    using enum Taptics::HapticTypes;
    static_assert(static_cast<eHaptic>(HeavyImpact) == eHaptic::HeavyImpact, "the two lists must begin alike");
    // The cast goes by number: Warning, 2, becomes the eHaptic numbered 2.
    Haptic(i_Haptic >= Selection && i_Haptic <= HeavyImpact ? static_cast<eHaptic>(i_Haptic) : eHaptic::Success);
}

}  // namespace MirvaneSDKSlim
