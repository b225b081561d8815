#pragma once

#include "engine/base/Describe.h"

namespace platform {

enum class eHaptic {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};
BOOST_DESCRIBE_ENUM(eHaptic, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
                    SoftImpact, None)

/// The phone's vibration motor; never a game controller's.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// Plays that kind once. None plays nothing.
    virtual void Play(eHaptic i_Kind) = 0;
};

}  // namespace platform
