/*
 * Builds the points and triangles of primitives from contours and paths. Curved surfaces are
 * lattices: a callback gives the point at a row and column, and neighbouring rows are joined by
 * triangles. Flat faces are caps, filled by the triangulator. Both append to the geometry they are
 * given, so indices are offset by the points already there. Transform and Taper then move finished
 * points and correct their normals.
 */
#include "engine/render/model/Geometry.h"

#include <cmath>

namespace engine {
namespace {

constexpr float c_TURN = 2 * c_PI;

float fraction(std::size_t i_Part, std::size_t i_Whole)
{
    return static_cast<float>(i_Part) / static_cast<float>(i_Whole);
}

/// Adds a lattice of points and the triangles between them.
template <class F>
void addLattice(Geometry& i_Geometry, std::size_t i_Rows, std::size_t i_Columns, F i_PointAt)
{
    const auto width = static_cast<std::uint32_t>(i_Columns);
    for (std::size_t row = 0; row < i_Rows; ++row) {
        for (std::size_t column = 0; column < i_Columns; ++column) {
            const auto at = static_cast<std::uint32_t>(i_Geometry.Points.size());
            i_Geometry.Points.push_back(i_PointAt(row, column));
            if (row > 0 && column > 0)
                i_Geometry.Indices.insert(i_Geometry.Indices.end(),
                                          {at, at - 1, at - width - 1, at, at - width - 1, at - width});
        }
    }
}

void addCap(Geometry& i_Geometry, const Contour& i_Outline, float i_Inset, float i_Z, float i_Facing)
{
    const auto first = static_cast<std::uint32_t>(i_Geometry.Points.size());
    std::vector<Vec2> polygon;
    for (const ContourPoint& point : i_Outline) {
        polygon.push_back(point.Inset(i_Inset));
        i_Geometry.Points.push_back({Vec3(polygon.back(), i_Z), Vec3(0, 0, i_Facing)});
    }
    for (const std::uint32_t index : Triangulate(polygon))
        i_Geometry.Indices.push_back(first + index);
}

/// One cross-section of a tube.
struct Ring {
    Vec3 Centre, Along, Side;
    float Lean = 0;  ///< -1 or 1 at the poles that close the ends, 0 on the way.
};

std::vector<Ring> ringsAlong(const std::vector<Vec3>& i_Path, bool i_IsClosed)
{
    std::vector<Ring> rings;
    const std::size_t count = i_Path.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec3 along(0);
        if (i_IsClosed || i > 0)
            along += glm::normalize(i_Path[i] - i_Path[(i + count - 1) % count]);
        if (i_IsClosed || i + 1 < count)
            along += glm::normalize(i_Path[(i + 1) % count] - i_Path[i]) * 1.0001f;  // never quite cancels
        along = glm::normalize(along);
        // Each ring takes its side from the one before, so that the tube does not twist.
        Vec3 side = rings.empty() ? Vec3(0, 1, 0) : rings.back().Side;
        // A side nearly parallel to the path has little left once its share along the path is
        // removed. On a path that climbs straight up, the starting side (0, 1, 0) gives way to (1,
        // 0, 0).
        if (std::abs(glm::dot(side, along)) > 0.99f)
            side = Vec3(along.y, along.z, -along.x);
        rings.push_back({i_Path[i], along, glm::normalize(side - along * glm::dot(side, along))});
    }
    // A closed path ends on a copy of its first ring, which shuts the loop. An open one gets a
    // copy at both ends, which Tube draws together into poles: 3 path points give 5 rings.
    rings.push_back(i_IsClosed ? rings.front() : rings.back());
    if (!i_IsClosed) {
        rings.insert(rings.begin(), Ring(rings.front()));
        rings.front().Lean = -1;
        rings.back().Lean = 1;
    }
    return rings;
}

}  // namespace

Geometry Geometry::Lathe(const Contour& i_Profile, int i_Segments)
{
    Geometry lathe;
    lathe.HasUvs = true;
    float bottom = 0, top = 0;
    for (const ContourPoint& point : i_Profile) {
        bottom = &point == i_Profile.data() ? point.Position.y : std::min(bottom, point.Position.y);
        top = &point == i_Profile.data() ? point.Position.y : std::max(top, point.Position.y);
    }
    const auto segments = static_cast<std::size_t>(i_Segments);
    addLattice(lathe, i_Profile.size(), segments + 1, [&](std::size_t i_Row, std::size_t i_Column) {
        const ContourPoint& point = i_Profile[i_Row];
        // The modulo gives the seam column the exact position of column 0, while its u is 1
        // instead of 0. The number of segments must not be 0.
        const float angle = c_TURN * fraction(i_Column % segments, segments);
        const Vec3 out(std::sin(angle), 0, -std::cos(angle));  // the seam is at the back
        return Point{out * point.Position.x + Vec3(0, point.Position.y, 0),
                     out * point.Normal.x + Vec3(0, point.Normal.y, 0),
                     {fraction(i_Column, segments), top > bottom ? (point.Position.y - bottom) / (top - bottom) : 0}};
    });
    return lathe;
}

Geometry Geometry::Prism(const Contour& i_Outline, float i_Depth, float i_Bevel)
{
    Geometry prism;
    // Two bevels share the depth, so neither may pass half of it.
    const float half = i_Depth / 2, bevel = std::min(i_Bevel, half);
    // The rim in cross-section: x is minus the inset and y the position along the depth.
    // Travelling out, up and back in makes the normals on the right point outwards.
    const Contour side = TraceContour(
        {{{-i_Depth, -half, 0}}, {{0, -half, 0}, bevel}, {{0, half, 0}, bevel}, {{-i_Depth, half, 0}}}, false);
    // A depth of 0 merges the corners of the side and ends here, before the subtraction below
    // could wrap round.
    if (i_Outline.empty() || side.size() < 4)
        return prism;
    // The side's first and last points lie within the caps.
    addLattice(prism, side.size() - 2, i_Outline.size() + 1, [&](std::size_t i_Row, std::size_t i_Column) {
        const ContourPoint& level = side[i_Row + 1];
        const ContourPoint& point = i_Outline[i_Column % i_Outline.size()];
        return Point{Vec3(point.Inset(-level.Position.x), level.Position.y),
                     Vec3(point.Normal * level.Normal.x, level.Normal.y)};
    });
    // The inset equals the bevel, so the caps meet the first and last rows of the lattice.
    addCap(prism, i_Outline, bevel, -half, -1);
    addCap(prism, i_Outline, bevel, half, 1);
    return prism;
}

Geometry Geometry::Sheet(const Contour& i_Outline)
{
    Geometry sheet;
    addCap(sheet, i_Outline, 0, 0, 1);
    return sheet;
}

Geometry Geometry::Tube(const std::vector<Vec3>& i_Path, float i_Radius, int i_Sides, bool i_IsClosed)
{
    constexpr float c_END_BULGE = 0.6f;
    Geometry tube;
    tube.HasUvs = true;
    // A direction takes two points. Neighbouring points must also differ, as they do in a path
    // from RoundPath.
    if (i_Path.size() < 2)
        return tube;
    const std::vector<Ring> rings = ringsAlong(i_Path, i_IsClosed);
    const auto sides = static_cast<std::size_t>(i_Sides);
    addLattice(tube, rings.size(), sides + 1, [&](std::size_t i_Row, std::size_t i_Column) {
        const Ring& ring = rings[i_Row];
        const Vec2 uv(fraction(i_Row, rings.size() - 1), fraction(i_Column, sides));
        // The columns of a pole share one position, 0.6 of the radius beyond the end.
        if (ring.Lean != 0)
            return Point{ring.Centre + ring.Along * (ring.Lean * i_Radius * c_END_BULGE), ring.Along * ring.Lean, uv};
        const float angle = c_TURN * fraction(i_Column % sides, sides);
        const Vec3 out = ring.Side * std::cos(angle) + glm::cross(ring.Along, ring.Side) * std::sin(angle);
        return Point{ring.Centre + out * i_Radius, out, uv};
    });
    return tube;
}

void Geometry::Transform(const Mat4& i_Matrix)
{
    // The inverse transpose keeps normals square to the surface under uneven scaling, so the
    // matrix must have an inverse. Indices stay as they are, and a mirroring matrix therefore
    // reverses the winding.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(i_Matrix)));
    for (Point& point : Points) {
        point.Position = i_Matrix * Vec4(point.Position, 1);
        point.Normal = glm::normalize(forNormals * point.Normal);
    }
}

void Geometry::Taper(Vec2 i_TopScale, float i_Height)
{
    const Vec2 slope = (i_TopScale - 1.0f) / i_Height;
    for (Point& point : Points) {
        const Vec2 plan(point.Position.x, point.Position.z);
        // A top scale of 0.5 over a height of 2 has a slope of -0.25: the scale is 1 at y = -1 and
        // 0.75 at y = 0. The lower limit keeps a top scale of 0 from dividing the normals by 0.
        const Vec2 scale = glm::max(1.0f + slope * (point.Position.y + i_Height / 2), Vec2(0.001f));
        const Vec2 normal = Vec2(point.Normal.x, point.Normal.z) / scale;
        point.Position = {plan.x * scale.x, point.Position.y, plan.y * scale.y};
        // Where the shape narrows upwards, a normal that pointed straight out gains a positive y.
        point.Normal = glm::normalize(Vec3(normal.x, point.Normal.y - glm::dot(normal, slope * plan), normal.y));
    }
}

}  // namespace engine
