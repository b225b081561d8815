#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Sdk.h"
#include "platform/device/Haptics.h"

namespace Taptics {

/// The older list of kinds.
enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

}  // namespace Taptics

namespace MirvaneSDKSlim {

/// Plays haptic feedback while the player has vibration on. Reached as `Managers::Instance()->HapticManager`.
class HapticManager final : public engine::Component {
public:
    void Haptic(platform::eHaptic i_Haptic);
    /// A value outside the list plays Success.
    void Haptic(Taptics::HapticTypes i_Haptic);
};

}  // namespace MirvaneSDKSlim
