#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

/// A seeded stream of random numbers (PCG32) that is the same on every machine.
class Random {
public:
    explicit Random(uint64_t i_Seed = 0);

    /// The stream behind the game's rules.
    static Random& Game();
    /// The stream for particles and idle motion, so that decoration never changes how a game goes.
    static Random& Decoration();

    uint32_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// Either end may come out.
    float Range(float i_Min, float i_Max);
    /// From the minimum up to, but without, the maximum; the minimum when the two are equal.
    int Range(int i_Min, int i_Max);
    float Range(Vec2 i_MinMax) { return Range(i_MinMax.x, i_MinMax.y); }
    int Range(Vec2Int i_MinMax) { return Range(i_MinMax.x, i_MinMax.y); }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class Items>
    auto& Pick(Items& i_Items)
    {
        Require(!std::empty(i_Items), "Random::Pick needs at least one item");
        return i_Items[Range(0, static_cast<int>(std::size(i_Items)))];
    }

private:
    uint64_t m_State;
};

}  // namespace engine
