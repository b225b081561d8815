#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A point of an authored line, and the radius by which the line is rounded there.
struct Corner {
    Vec3 Position{0};
    float Radius = 0;
};

/// A point of a flat line that is ready to be swept into a surface. A sharp corner is two of them, one for each side.
struct ContourPoint {
    Vec2 Position{0};
    Vec2 Normal{0};   ///< To the right of the direction of travel: outwards, on an anticlockwise outline.
    Vec2 Mitre{0};    ///< Moves the corner so that both of its sides move by one.
    float Reach = 0;  ///< How far the point can move inwards before its rounding has shrunk to a corner.

    /// The point on the parallel line that runs `i_Distance` further in.
    Vec2 Inset(float i_Distance) const;
};

using Contour = std::vector<ContourPoint>;

/// Rounds the corners of a line in the xy plane and finds its normals. A closed one comes out anticlockwise.
Contour TraceContour(std::vector<Corner> i_Corners, bool i_IsClosed);
/// Rounds the corners of a line in space.
std::vector<Vec3> RoundPath(const std::vector<Corner>& i_Corners, bool i_IsClosed);
/// Three indices for each triangle that fills a simple anticlockwise polygon. Repeated points are harmless.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& i_Polygon);

}  // namespace engine
