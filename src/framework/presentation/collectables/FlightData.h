#pragma once

#include "engine/base/Math.h"
#include "framework/presentation/TweenData.h"

// The paths of flying icons and coins. Lengths are canvas units, durations seconds.
namespace MirvaneSDKSlim::inline Animation {

/// A ring, or a slice of one, over which icons spread.
struct ScatterData {
    float BurstRadius = 0;
    engine::Vec2 BurstOffset;
    float RadiusThickness = 0;  ///< The share of the radius, from the rim inwards, that icons land on.
    bool IsLimitAngle = false;
    float AngleLimitMin = 0;
    float AngleLimitMax = 0;

    engine::Vec2 RandomOffset() const;
};

/// Step aside while growing, change size again, then fly to the target.
struct LinearFlightData {
    float InitialSizeDeltaAmount = 0;
    float InitialSizeDeltaDuration = 0;
    engine::eEase InitialSizeDeltaEase{};
    engine::Vec3 InitialMoveOffset;
    engine::eEase InitialMoveEase{};
    float FinalSizeDeltaAmount = 0;
    float FinalSizeDeltaDuration = 0;
    engine::eEase FinalSizeDeltaEase{};
    TweenData FinalAnimData;
};

/// Scatter while growing, hover, then fly to the target.
struct BurstFlightData : ScatterData {
    float BurstDuration = 0;
    float BurstSizeDeltaAmount = 0;
    engine::eEase BurstMoveEase{};
    engine::eEase BurstSizeDeltaEase{};
    float WaitSizeDeltaAmount = 0;
    engine::eEase WaitSizeDeltaEase{};
    float WaitSizeDeltaDuration = 0;
    TweenData FinalAnimData;
};

}  // namespace MirvaneSDKSlim::inline Animation
