/*
 * Draws random numbers from a 64-bit state. Every draw goes through Bits, so the seed and the
 * order of calls fix the results, and Game and Decoration don't disturb each other.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <bit>

namespace engine {
namespace {

constexpr uint64_t c_MULTIPLIER = 6364136223846793005u;
constexpr uint64_t c_INCREMENT = 1442695040888963407u;
constexpr int c_FLOAT_BITS = 24;

PerRun<Random> s_Game;
PerRun<Random> s_Decoration;

}  // namespace

Random::Random(uint64_t i_Seed) : m_State((i_Seed + c_INCREMENT) * c_MULTIPLIER + c_INCREMENT) {}

Random& Random::Game()
{
    return s_Game;
}

Random& Random::Decoration()
{
    return s_Decoration;
}

uint32_t Random::Bits()
{
    const uint64_t state = std::exchange(m_State, m_State * c_MULTIPLIER + c_INCREMENT);
    // The state's top five bits choose how far the mixed bits are rotated.
    return std::rotr(static_cast<uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

float Random::Value()
{
    // 24 bits fit a float exactly; dividing by the largest such number lets 1 occur.
    return static_cast<float>(Bits() >> (32 - c_FLOAT_BITS)) / ((1 << c_FLOAT_BITS) - 1);
}

float Random::Range(float i_Min, float i_Max)
{
    return Lerp(i_Min, i_Max, Value());
}

int Random::Range(int i_Min, int i_Max)
{
    const int64_t span = int64_t{i_Max} - i_Min;
    // Scales 32 bits to the span, so i_Max is never returned unless it equals i_Min: for 0 to 10,
    // bits of 2^31 give 5.
    const auto offset = static_cast<int64_t>(Bits() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? i_Min - offset : i_Min + offset);
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.f, 2 * c_PI);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere()
{
    // Equal bands of height hold equal areas of a sphere, so an even height gives an even spread.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * c_PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
