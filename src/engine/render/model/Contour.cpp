/*
 * Turns authored corners into rounded lines and fills polygons with triangles. Corners first
 * become bends, which hold the directions of the two sides and the length an arc may take from
 * them. The flat and the spatial tracer both walk these bends and sample the arcs; the flat one
 * adds the normals and mitres that a later inset needs. The triangulator stands apart and works on
 * bare points.
 */
#include "engine/render/model/Contour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float c_QUARTER_TURN = c_PI / 2;
// 40 degrees: a gentler unrounded bend gets one blended normal, a sharper one a crease.
constexpr float c_SMOOTH_BEND = c_QUARTER_TURN * 40 / 90;
// This close to straight on or to a full reversal no arc is made, as the tangent of half the angle
// nears 0 or grows without limit.
constexpr float c_LEAST_BEND = 0.01f;
constexpr float c_SAME_POINT = 1e-5f;
constexpr float c_LONGEST_MITRE = 3;

float wedge(Vec2 i_A, Vec2 i_B)
{
    return i_A.x * i_B.y - i_A.y * i_B.x;
}
Vec2 rightOf(Vec2 i_Direction)
{
    return {i_Direction.y, -i_Direction.x};
}

/// The two sides that meet at a corner, and the arc that joins them.
struct Bend {
    Vec3 At, In, Out;
    float Angle = 0;
    float Cut = 0;  ///< How much of each side the arc replaces.

    bool IsRounded() const { return Cut > 0; }
    // Worked back from the cut, so it is smaller than the authored radius where a short side
    // limited the arc.
    float Radius() const { return Cut / std::tan(Angle / 2); }

    int Steps() const
    {
        // The nudge keeps a radius on a limit, such as 0.06, from dropping a class through
        // rounding. A radius of 0.1 takes 2 steps for a quarter turn and 1 for an eighth.
        const float radius = Radius() + c_SAME_POINT;
        const float perQuarter = radius < 0.06f ? 1 : radius < 0.18f ? 2 : radius < 0.4f ? 3 : radius < 1 ? 5 : 10;
        return std::max(1, static_cast<int>(std::lround(perQuarter * Angle / c_QUARTER_TURN)));
    }

    Vec3 Inwards() const { return glm::normalize(Out - In * glm::dot(In, Out)); }
    Vec3 Direction(float i_Turned) const { return In * std::cos(i_Turned) + Inwards() * std::sin(i_Turned); }
    Vec3 Point(float i_Turned) const
    {
        return At - In * Cut + (In * std::sin(i_Turned) + Inwards() * (1 - std::cos(i_Turned))) * Radius();
    }
};

std::vector<Bend> findBends(std::vector<Corner> i_Corners, bool i_IsClosed)
{
    const auto isSame = [](const Corner& i_A, const Corner& i_B) {
        return glm::distance(i_A.Position, i_B.Position) < c_SAME_POINT;
    };
    // Neighbours that coincide would give a side of no length, whose direction cannot be
    // normalised.
    i_Corners.erase(std::unique(i_Corners.begin(), i_Corners.end(), isSame), i_Corners.end());
    if (i_IsClosed && i_Corners.size() > 1 && isSame(i_Corners.front(), i_Corners.back()))
        i_Corners.pop_back();

    std::vector<Bend> bends;
    const std::size_t count = i_Corners.size();
    const auto isEnd = [&](std::size_t i_Index) { return !i_IsClosed && (i_Index == 0 || i_Index == count - 1); };
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        const std::size_t before = (i + count - 1) % count, after = (i + 1) % count;
        const Vec3 at = i_Corners[i].Position;
        // The end of an open line has one side, which serves as both In and Out; its angle is then
        // 0 and it stays unrounded.
        const Vec3 in = isEnd(i) && i == 0 ? i_Corners[after].Position - at : at - i_Corners[before].Position;
        const Vec3 out = isEnd(i) && i != 0 ? in : i_Corners[after].Position - at;
        Bend bend{at, glm::normalize(in), glm::normalize(out)};
        bend.Angle = std::acos(std::clamp(glm::dot(bend.In, bend.Out), -1.0f, 1.0f));
        if (bend.Angle > c_LEAST_BEND && bend.Angle < 2 * c_QUARTER_TURN - c_LEAST_BEND) {
            const auto share = [&](std::size_t i_Other) {
                // A rounded neighbour needs its half of the side. On a side of 1 between two right
                // angles of radius 0.8, both cuts stop at 0.5, and so do the radii.
                return isEnd(i_Other) || i_Corners[i_Other].Radius == 0 ? 1.0f : 0.5f;
            };
            bend.Cut = std::min({i_Corners[i].Radius * std::tan(bend.Angle / 2), glm::length(in) * share(before),
                                 glm::length(out) * share(after)});
        }
        bends.push_back(bend);
    }
    return bends;
}

bool isClockwise(const std::vector<Corner>& i_Corners)
{
    float area = 0;
    for (std::size_t i = 0; i < i_Corners.size(); ++i)
        area += wedge(i_Corners[i].Position, i_Corners[(i + 1) % i_Corners.size()].Position);
    return area < 0;
}

bool isEar(const std::vector<Vec2>& i_Polygon, const std::vector<std::uint32_t>& i_Left, Vec2 i_A, Vec2 i_B, Vec2 i_C)
{
    // Points that coincide with a corner of the triangle are passed over, or a repeated point
    // would block the ear.
    return wedge(i_B - i_A, i_C - i_B) > 0 && std::ranges::none_of(i_Left, [&](std::uint32_t i_Index) {
               const Vec2 p = i_Polygon[i_Index];
               return p != i_A && p != i_B && p != i_C && wedge(i_B - i_A, p - i_A) >= 0 &&
                      wedge(i_C - i_B, p - i_B) >= 0 && wedge(i_A - i_C, p - i_C) >= 0;
           });
}

}  // namespace

Vec2 ContourPoint::Inset(float i_Distance) const
{
    // Up to Reach the point slides along its normal to the centre of its arc, and from there along
    // the mitre. With a Reach of 0.2, a distance of 0.5 is split into 0.2 and 0.3.
    return Position - Normal * std::min(i_Distance, Reach) - Mitre * std::max(i_Distance - Reach, 0.0f);
}

Contour TraceContour(std::vector<Corner> i_Corners, bool i_IsClosed)
{
    if (i_IsClosed && isClockwise(i_Corners))
        std::ranges::reverse(i_Corners);

    Contour contour;
    for (const Bend& bend : findBends(std::move(i_Corners), i_IsClosed)) {
        const Vec2 before = rightOf(bend.In), after = rightOf(bend.Out);
        // Normals of (1, 0) and (0, 1) give a mitre of (1, 1). Holding the divisor at 1/3 or more
        // keeps it finite where the line doubles back.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 1 / c_LONGEST_MITRE);
        if (bend.IsRounded()) {
            // A left turn shrinks as it moves in, while a right turn widens and can follow its
            // normals for any distance.
            const float reach = wedge(bend.In, bend.Out) > 0 ? bend.Radius() : std::numeric_limits<float>::max();
            for (int step = 0, steps = bend.Steps(); step <= steps; ++step) {
                const float turned = bend.Angle * static_cast<float>(step) / static_cast<float>(steps);
                contour.push_back({bend.Point(turned), rightOf(bend.Direction(turned)), mitre, reach});
            }
        } else if (bend.Angle < c_SMOOTH_BEND) {
            contour.push_back({bend.At, glm::normalize(mitre), mitre});
        } else {
            contour.push_back({bend.At, before, mitre});
            contour.push_back({bend.At, after, mitre});
        }
    }
    return contour;
}

std::vector<Vec3> RoundPath(const std::vector<Corner>& i_Corners, bool i_IsClosed)
{
    std::vector<Vec3> path;
    const auto add = [&](Vec3 i_Point) {
        // Two arcs that use up the side between them meet in one point, which would otherwise
        // appear twice.
        if (path.empty() || glm::distance(path.back(), i_Point) > c_SAME_POINT)
            path.push_back(i_Point);
    };
    for (const Bend& bend : findBends(i_Corners, i_IsClosed)) {
        if (!bend.IsRounded()) {
            add(bend.At);
            continue;
        }
        for (int step = 0, steps = bend.Steps(); step <= steps; ++step)
            add(bend.Point(bend.Angle * static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (i_IsClosed && path.size() > 1 && glm::distance(path.front(), path.back()) <= c_SAME_POINT)
        path.pop_back();
    return path;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& i_Polygon)
{
    std::vector<std::uint32_t> left, triangles;
    for (std::uint32_t i = 0; i < i_Polygon.size(); ++i) {
        if (glm::distance(i_Polygon[i], i_Polygon[(i + 1) % i_Polygon.size()]) > c_SAME_POINT)
            left.push_back(i);
    }
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // An outline that crosses itself may have no ear: after a fruitless round any corner will do.
        if (misses < count && !isEar(i_Polygon, left, i_Polygon[a], i_Polygon[b], i_Polygon[c])) {
            ++at;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        // Stepping past the corner that slides into the gap spreads the cuts round the outline
        // instead of fanning them from one point.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at++));
        misses = 0;
    }
    return triangles;
}

}  // namespace engine
