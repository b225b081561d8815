/*
 * Derives a logo's launch angle, loop length and speed from its crossing counts; generate must run
 * before ApproximateSpeed, which divides the stored distance by the shared period.
 */
#include "game/hall/config/LineData.h"

#include "game/hall/config/GameConfig.h"

namespace Project::Level3Namespace {

double LineData::ApproximateSpeed() const
{
    return m_Distance / GameConfig::Instance()->GamePlay.Level3.Data.GlobalPeriod;
}

void LineData::generate(float i_Width, float i_Height)
{
    // Bounces unfolded into one diagonal: M = 4, K = 3 in a 10 by 10 box give (40, 30), so
    // distance 100 and about 36.9 degrees.
    const engine::Vec2 halfLoop(i_Width * static_cast<float>(M), i_Height * static_cast<float>(K));
    m_Distance = 2 * glm::length(halfLoop);
    m_Angle = std::atan2(halfLoop.y, halfLoop.x) * engine::c_RAD_TO_DEG;
}

}  // namespace Project::Level3Namespace
