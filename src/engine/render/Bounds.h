#pragma once

#include "engine/base/Math.h"

#include <limits>

namespace engine {

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Add(Vec3 i_Point);
    void Add(const Bounds& i_Other);
    bool Contains(const Bounds& i_Other) const;
    bool Overlaps(const Bounds& i_Other) const;
    /// The box round this one after a transformation.
    Bounds Transformed(const Mat4& i_Matrix) const;
};

}  // namespace engine
