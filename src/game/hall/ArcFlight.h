#pragma once

#include "engine/base/Curve.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

/// A throw that homes in on a moving target. Its height and its duration grow with the distance at the start.
struct ArcFlight {
    float SecondsAUnit = 0;
    float ExtraSeconds = 0;
    float HeightAUnit = 0;
    engine::Vec3 TargetOffset;
    engine::eEase Ease{};
    const engine::Curve* Lift = nullptr;   ///< Of the tuning, which outlives every flight.
    const engine::Curve* Scale = nullptr;  ///< Without one, it shrinks evenly to `EndScale`.
    float EndScale = 1;

    static ArcFlight ToCollector();
    static ArcFlight ToCustomer();
    static ArcFlight ToUnlock();

    /// The tween belongs to the flyer, and survives a game reset.
    engine::Tween Start(engine::SceneObject* i_Flyer, engine::SceneObject* i_Target) const;
};
