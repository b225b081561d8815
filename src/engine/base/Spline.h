#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace engine {

enum class eSplineKind { Linear, CatmullRom };

/// A path through points, walked at even speed.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<Vec3> i_Points, bool i_IsClosed, eSplineKind i_Kind = eSplineKind::CatmullRom);

    const std::vector<Vec3>& Points() const { return m_Points; }
    bool IsClosed() const { return m_IsClosed; }
    float Length() const { return m_Distances.empty() ? 0 : m_Distances.back(); }

    /// The point after that fraction of the length; a closed path wraps, an open one stops at its ends.
    Vec3 PositionAt(float i_Fraction) const;
    /// The unit direction there.
    Vec3 TangentAt(float i_Fraction) const;

private:
    Vec3 point(int i_Index) const;
    Vec3 curvePoint(int i_Span, float i_Fraction) const;
    size_t sampleAfter(float i_Distance) const;
    float distanceAt(float i_Fraction) const;

    std::vector<Vec3> m_Points;
    bool m_IsClosed = false;
    std::vector<Vec3> m_Samples;
    std::vector<float> m_Distances;
};

}  // namespace engine
