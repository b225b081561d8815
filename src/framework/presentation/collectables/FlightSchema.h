/*
 * Describes the flight structs to Boost.Describe, so that generic code can go through their
 * members by name.
 */
#pragma once

#include "framework/presentation/collectables/FlightData.h"

// The JSON keys of the flight paths, for the files that read them.
namespace MirvaneSDKSlim::inline Animation {

// The listed names are the members' own, so renaming a field renames its key, and a new field must
// be added here to be seen. BurstFlightData names ScatterData as its base, which makes the ring's
// fields reachable through it.
BOOST_DESCRIBE_STRUCT(TweenData, (), (Delay, Duration, Ease, LoopCount))
BOOST_DESCRIBE_STRUCT(ScatterData, (),
                      (BurstRadius, BurstOffset, RadiusThickness, IsLimitAngle, AngleLimitMin, AngleLimitMax))
BOOST_DESCRIBE_STRUCT(LinearFlightData, (),
                      (InitialSizeDeltaAmount, InitialSizeDeltaDuration, InitialSizeDeltaEase, InitialMoveOffset,
                       InitialMoveEase, FinalSizeDeltaAmount, FinalSizeDeltaDuration, FinalSizeDeltaEase,
                       FinalAnimData))
BOOST_DESCRIBE_STRUCT(BurstFlightData, (ScatterData),
                      (BurstDuration, BurstSizeDeltaAmount, BurstMoveEase, BurstSizeDeltaEase, WaitSizeDeltaAmount,
                       WaitSizeDeltaEase, WaitSizeDeltaDuration, FinalAnimData))

}  // namespace MirvaneSDKSlim::inline Animation
