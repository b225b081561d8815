#pragma once

#include "framework/core/Sdk.h"

#include <array>
#include <vector>

namespace MirvaneSDKSlim {

/// The framework's tween identifiers.
struct VantaIDsBase {
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;
    static constexpr std::array IdsBase{RateUsRays, NoKillOnReset};

    /// The identifiers of the tweens that run on through a game reset: the framework's, then the game's.
    static const std::vector<int>& IdsToExcludeFromGameReset();
};

/// The game's own.
struct VantarIDs : VantaIDsBase {
    static constexpr int Example = 1;
    static constexpr std::array Ids{Example};
};

}  // namespace MirvaneSDKSlim
