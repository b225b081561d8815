/*
 * Turns a node's shape and measures into a function that builds the geometry. A table links each
 * shape name to its reader and the keys it accepts. Readers check the measures at once and capture
 * plain values, so bad input fails while reading and the returned function does not need the JSON.
 * Round shapes are mostly turned profiles, flat ones are outlines, and rings and pipes are tubes
 * along a path.
 */
#include "engine/render/model/Shape.h"

#include "engine/base/Json.h"

#include <array>

namespace engine {
namespace {

constexpr int c_MOST_SEGMENTS = 128;
/// Lays a shape that was made along z, facing +z, along y, facing up.
const Mat4 c_STAND_UP(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));

float size(const Json& i_Node, std::string_view i_Key)
{
    const float value = i_Node[i_Key].AsFloat();
    i_Node.Expect(value > 0, i_Key, "must be above 0");
    return value;
}

float optionalSize(const Json& i_Node, std::string_view i_Key, float i_Default)
{
    // Zero is allowed here, unlike in a required size. The default is not checked.
    const Json* value = i_Node.Find(i_Key);
    i_Node.Expect(!value || value->AsFloat() >= 0, i_Key, "must not be negative");
    return value ? value->AsFloat() : i_Default;
}

Vec3 sizes(const Json& i_Node, int i_Count)
{
    const Vec3 value = ReadVector(i_Node["size"], i_Count);
    // With two axes z is only padding, so it is left out of the check.
    i_Node.Expect(value.x > 0 && value.y > 0 && (i_Count == 2 || value.z > 0), "size", "must be above 0 on every axis");
    return value;
}

float bevel(const Json& i_Node, float i_SmallestSide)
{
    // The default is a fifth of the side but at most 0.04: a side of 0.1 gives 0.02, a side of 1
    // gives 0.04. Half the side is the limit, as bevels from both ends would then meet.
    return std::min(optionalSize(i_Node, "bevel", std::min(i_SmallestSide / 5, 0.04f)), i_SmallestSide / 2);
}

/// An even number, enough that a circle strays about 6 mm from the true one.
int segmentsFor(float i_Radius)
{
    // Gives 6 to 32 segments. A radius of 0.25 gives 7.25, rounded up to 8 and doubled to 16.
    return 2 * std::clamp(static_cast<int>(std::ceil(14.5f * std::sqrt(i_Radius))), 3, 16);
}

int segments(const Json& i_Node, float i_Radius)
{
    const Json* value = i_Node.Find("segments");
    const int count = value ? value->AsInt() : segmentsFor(i_Radius);
    // Checks the given count as well as the derived one, which is within the range anyway.
    i_Node.Expect(count >= 3 && count <= c_MOST_SEGMENTS, "segments", "must be from 3 to 128");
    return count;
}

std::vector<Corner> corners(const Json& i_Node, std::string_view i_Key, std::size_t i_Axes, std::size_t i_Least,
                            float i_Round = 0)
{
    std::vector<Corner> points;
    for (const Json& point : i_Node[i_Key].Items()) {
        const auto& numbers = point.Items();
        if (numbers.size() != i_Axes && numbers.size() != i_Axes + 1)
            point.Fail("must be " + std::to_string(i_Axes) + " coordinates, and perhaps a radius");
        // One number more than the axes is that corner's own radius. Other corners take the node's
        // "round", or the caller's default when that is missing too.
        points.push_back({{numbers[0].AsFloat(), numbers[1].AsFloat(), i_Axes == 3 ? numbers[2].AsFloat() : 0},
                          numbers.size() > i_Axes ? numbers.back().AsFloat() : optionalSize(i_Node, "round", i_Round)});
    }
    i_Node.Expect(points.size() >= i_Least, i_Key, "needs at least " + std::to_string(i_Least) + " points");
    return points;
}

Contour rectangle(Vec2 i_Size, float i_Radius)
{
    const Vec2 half = i_Size / 2.0f;
    // The corners run counterclockwise from the lower left, and the contour is closed.
    return TraceContour({{{-half.x, -half.y, 0}, i_Radius},
                         {{half.x, -half.y, 0}, i_Radius},
                         {{half.x, half.y, 0}, i_Radius},
                         {{-half.x, half.y, 0}, i_Radius}},
                        true);
}

/// Adds the part of a circle's right side between two latitudes.
void addArc(Contour& i_Profile, float i_CentreY, float i_Radius, float i_From, float i_To, int i_Segments)
{
    // The arc gets its share of a full circle's segments: 180 degrees of 22 segments make 11
    // steps. Two is the least, so that even a short arc bends.
    const int steps = std::max(2, static_cast<int>(std::ceil(static_cast<float>(i_Segments) * (i_To - i_From) / 360)));
    for (int step = 0; step <= steps; ++step) {
        const float latitude = Lerp(i_From, i_To, static_cast<float>(step) / static_cast<float>(steps));
        // The cosine of 90 degrees is not exactly 0 in floats, and the poles must lie on the axis.
        const Vec2 out(std::abs(latitude) == 90 ? 0 : std::cos(latitude * c_DEG_TO_RAD),
                       std::sin(latitude * c_DEG_TO_RAD));
        i_Profile.push_back({out * i_Radius + Vec2(0, i_CentreY), out});
    }
}

Shape box(const Json& i_Node)
{
    const Vec3 side = sizes(i_Node, 3);
    // The upright edges take their rounding from the bevel unless a radius is given.
    const float edge = bevel(i_Node, std::min({side.x, side.y, side.z})), radius = optionalSize(i_Node, "radius", edge);
    const Json* taper = i_Node.Find("taper");
    // A single number tapers both axes alike; a list gives one for each.
    const Vec2 top = !taper ? Vec2(1) : taper->IsNumber() ? Vec2(taper->AsFloat()) : Vec2(ReadVector(*taper, 2));
    return [=] {
        Geometry geometry = Geometry::Prism(rectangle({side.x, side.z}, radius), side.y, edge);
        // The outline was drawn in x and z, and its depth now becomes the height. Swapping axes
        // mirrors the shape, but MergePieces orders each triangle by its normals.
        geometry.Transform(c_STAND_UP);
        geometry.Taper(top, side.y);
        return geometry;
    };
}

Shape frustum(const Json& i_Node, float i_TopRadius)
{
    const float radius = size(i_Node, "radius"), half = size(i_Node, "height") / 2,
                widest = std::max(radius, i_TopRadius);
    // The smaller of the greatest diameter and the height limits the bevel.
    const float edge = bevel(i_Node, 2 * std::min(widest, half));
    return [=, count = segments(i_Node, widest)] {
        // The profile climbs from the axis at the bottom, round the outside and back to the axis,
        // which closes both ends. For a cone the last two corners coincide at the tip.
        return Geometry::Lathe(
            TraceContour({{{0, -half, 0}}, {{radius, -half, 0}, edge}, {{i_TopRadius, half, 0}, edge}, {{0, half, 0}}},
                         false),
            count);
    };
}

Shape cylinder(const Json& i_Node)
{
    // The radius is read even when "topRadius" is given, because it serves as the default.
    return frustum(i_Node, optionalSize(i_Node, "topRadius", size(i_Node, "radius")));
}
Shape cone(const Json& i_Node)
{
    return frustum(i_Node, 0);
}

Shape ellipsoid(const Json& i_Node, bool i_IsHalf)
{
    // "size" holds full widths and wins over "radius", which is then not read.
    const Vec3 radii = i_Node.Find("size") ? sizes(i_Node, 3) / 2.0f : Vec3(size(i_Node, "radius"));
    return [=, count = segments(i_Node, std::max({radii.x, radii.y, radii.z}))] {
        Contour profile;
        // The flat base has its own rim point facing down, and the arc adds another facing
        // outwards, so the rim stays a sharp edge.
        if (i_IsHalf)
            profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
        addArc(profile, 0, 1, i_IsHalf ? 0 : -90, 90, count);
        Geometry geometry = Geometry::Lathe(profile, count);
        // The profile has radius 1, and only this scaling brings in the real radii.
        geometry.Transform(ComposeMatrix(c_ZERO, c_IDENTITY, radii));
        return geometry;
    };
}

Shape sphere(const Json& i_Node)
{
    return ellipsoid(i_Node, false);
}
Shape dome(const Json& i_Node)
{
    return ellipsoid(i_Node, true);
}

Shape capsule(const Json& i_Node)
{
    // The height includes both caps: height 2 and radius 0.5 leave 0.5 on each side of the centre.
    // A height below the diameter gives a sphere.
    const float radius = size(i_Node, "radius"), half = std::max(size(i_Node, "height") / 2 - radius, 0.0f);
    return [=, count = segments(i_Node, radius)] {
        Contour profile;
        addArc(profile, -half, radius, -90, 0, count);
        // The straight wall is the line from the end of the lower arc to the start of this one.
        addArc(profile, half, radius, 0, 90, count);
        return Geometry::Lathe(profile, count);
    };
}

Shape torus(const Json& i_Node)
{
    const float radius = size(i_Node, "radius"), thickness = size(i_Node, "thickness");
    const float arc = std::min(optionalSize(i_Node, "arc", 360), 360.0f);
    // The count is for a full ring at its outer edge, and a partial ring takes its share: 20
    // segments and an arc of 90 make 5 steps.
    const int steps =
        std::max(2, static_cast<int>(std::ceil(static_cast<float>(segments(i_Node, radius + thickness)) * arc / 360)));
    // Needed because optionalSize lets 0 through.
    i_Node.Expect(arc > 0, "arc", "must be above 0");
    return [=] {
        const bool isClosed = arc == 360;
        std::vector<Vec3> path;
        // A closed ring leaves out the last point, which would repeat the first. An open one needs
        // both ends: 5 steps give 6 points, from -45 to 45 degrees for an arc of 90.
        for (int step = 0; step < steps + (isClosed ? 0 : 1); ++step)
            path.push_back(AngleAxis(arc * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f), c_UP) *
                           c_FORWARD * radius);
        return Geometry::Tube(path, thickness, segmentsFor(thickness), isClosed);
    };
}

Shape lathe(const Json& i_Node)
{
    const auto profile = corners(i_Node, "profile", 2, 2);
    // The widest point sets the segment count, as flat facets show most there.
    float widest = 0;
    for (const Corner& corner : profile)
        widest = std::max(widest, corner.Position.x);
    return [=, count = segments(i_Node, widest)] { return Geometry::Lathe(TraceContour(profile, false), count); };
}

Shape extrusion(const Json& i_Node)
{
    const float depth = size(i_Node, "depth");
    return [=, outline = corners(i_Node, "outline", 2, 3), edge = bevel(i_Node, depth)] {
        return Geometry::Prism(TraceContour(outline, true), depth, edge);
    };
}

Shape tube(const Json& i_Node)
{
    const float radius = size(i_Node, "radius");
    const bool isClosed = i_Node.Find("closed") && i_Node["closed"].AsBool();
    // By default bends are a little wider than the pipe's radius, so their inner side does not
    // fold over. The segments go around the pipe, not along it.
    return [=, path = corners(i_Node, "path", 3, 2, radius * 1.2f), sides = segments(i_Node, radius)] {
        return Geometry::Tube(RoundPath(path, isClosed), radius, sides, isClosed);
    };
}

Shape quad(const Json& i_Node)
{
    return [side = sizes(i_Node, 2), radius = optionalSize(i_Node, "radius", 0)] {
        return Geometry::Sheet(rectangle(side, radius));
    };
}

Shape plane(const Json& i_Node)
{
    // Reads the same measures as a quad and lays the result flat, facing up.
    return [upright = quad(i_Node)] {
        Geometry geometry = upright();
        geometry.Transform(c_STAND_UP);
        return geometry;
    };
}

// Read and Keys belong together: a new measure must be added to both, or IsShapeKey will not know
// it.
struct Kind {
    std::string_view Name;
    Shape (*Read)(const Json&);
    std::array<std::string_view, 5> Keys;
};

constexpr std::array c_KINDS{
    Kind{"box", box, {"size", "bevel", "radius", "taper"}},
    Kind{"cylinder", cylinder, {"radius", "height", "topRadius", "bevel", "segments"}},
    Kind{"cone", cone, {"radius", "height", "bevel", "segments"}},
    Kind{"sphere", sphere, {"radius", "size", "segments"}},
    Kind{"dome", dome, {"radius", "size", "segments"}},
    Kind{"capsule", capsule, {"radius", "height", "segments"}},
    Kind{"torus", torus, {"radius", "thickness", "arc", "segments"}},
    Kind{"lathe", lathe, {"profile", "round", "segments"}},
    Kind{"extrusion", extrusion, {"outline", "depth", "bevel", "round"}},
    Kind{"tube", tube, {"path", "radius", "closed", "round", "segments"}},
    Kind{"quad", quad, {"size", "radius"}},
    Kind{"plane", plane, {"size", "radius"}},
    Kind{"pool", plane, {"size"}},
};

const Kind& kindOf(const Json& i_Node)
{
    // The names are compared exactly, including case.
    const auto kind = std::ranges::find(c_KINDS, i_Node["shape"].AsText(), &Kind::Name);
    i_Node.Expect(kind != c_KINDS.end(), "shape", "is not a known shape");
    return *kind;
}

}  // namespace

Shape ReadShape(const Json& i_Node)
{
    return kindOf(i_Node).Read(i_Node);
}

bool IsShapeKey(const Json& i_Node, std::string_view i_Key)
{
    // A node without a shape has no such keys, but one with an unknown shape fails instead of
    // giving false.
    return i_Node.Find("shape") && std::ranges::count(kindOf(i_Node).Keys, i_Key) > 0;
}

Vec3 ReadVector(const Json& i_List, int i_Count)
{
    const auto& numbers = i_List.Items();
    // Must come before the numbers are indexed.
    if (std::ssize(numbers) != i_Count)
        i_List.Fail("must be " + std::to_string(i_Count) + " numbers");
    return {numbers[0].AsFloat(), numbers[1].AsFloat(), i_Count > 2 ? numbers[2].AsFloat() : 0};
}

}  // namespace engine
