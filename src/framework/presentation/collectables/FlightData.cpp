/*
 * Picks a random landing offset as an angle and a distance from the ring's centre.
 */
#include "framework/presentation/collectables/FlightData.h"

#include "engine/base/Random.h"

namespace MirvaneSDKSlim {

using namespace engine;

Vec2 ScatterData::RandomOffset() const
{
    Random& random = Random::Decoration();
    const float angle = c_DEG_TO_RAD * random.Range(IsLimitAngle ? Vec2(AngleLimitMin, AngleLimitMax) : Vec2(0, 360));
    // A radius of 100 with a thickness of 0.25 gives distances from 75 to 100.
    const float radius = random.Range(BurstRadius * (1 - RadiusThickness), BurstRadius);
    return radius * Vec2(std::cos(angle), std::sin(angle)) + BurstOffset;
}

}  // namespace MirvaneSDKSlim
