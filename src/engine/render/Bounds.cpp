/*
 * Grows, compares and transforms boxes; touching faces count as contained or overlapping.
 */
#include "engine/render/Bounds.h"

namespace engine {

void Bounds::Add(Vec3 i_Point)
{
    Add(Bounds{i_Point, i_Point});
}

void Bounds::Add(const Bounds& i_Other)
{
    Min = glm::min(Min, i_Other.Min);
    Max = glm::max(Max, i_Other.Max);
}

bool Bounds::Contains(const Bounds& i_Other) const
{
    return glm::all(glm::lessThanEqual(Min, i_Other.Min)) && glm::all(glm::lessThanEqual(i_Other.Max, Max));
}

bool Bounds::Overlaps(const Bounds& i_Other) const
{
    return glm::all(glm::lessThanEqual(Min, i_Other.Max)) && glm::all(glm::lessThanEqual(i_Other.Min, Max));
}

Bounds Bounds::Transformed(const Mat4& i_Matrix) const
{
    // An empty box has its centre and extents at zero, and would come out as a point at the
    // matrix's translation.
    if (IsEmpty())
        return {};
    const Vec3 centre = i_Matrix * Vec4(Center(), 1), half = Extents();
    // Absolute columns give the furthest reach: a quarter turn about z takes half sizes (2, 1, 0)
    // to (1, 2, 0).
    const Vec3 reach = glm::abs(i_Matrix[0]) * half.x + glm::abs(i_Matrix[1]) * half.y + glm::abs(i_Matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

}  // namespace engine
