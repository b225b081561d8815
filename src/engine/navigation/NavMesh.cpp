/*
 * Answers path and nearest-point questions on a mesh that the constructor bakes once. nearest puts
 * a point on a polygon, FindPath joins two such points by a chain of polygons, and FirstCorner and
 * Measure pull that chain straight to get the next turn or the length. Connected polygons share an
 * island label, so that nearest can be kept to one island.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Bake.h"

namespace engine {
namespace {

constexpr int c_SEARCH_NODES = 2048;
constexpr int c_MOST_CORNERS = 64;
constexpr Vec3 c_NEARBY{1, 1, 1};

}  // namespace

NavMesh::NavMesh(const Rect& i_Area, std::span<const Volume> i_Obstacles, float i_Clearance)
{
    Bake(i_Area, i_Obstacles, i_Clearance, m_Mesh);
    // m_Query keeps the address of m_Mesh, so the mesh must stay where it is.
    m_Query.init(&m_Mesh, c_SEARCH_NODES);
    labelIslands();
}

// The span looks into m_Path, so the next call overwrites it.
std::span<const dtPolyRef> NavMesh::FindPath(const NavPoint& i_From, const NavPoint& i_To)
{
    int count = 0;
    m_Query.findPath(i_From.Polygon, i_To.Polygon, &i_From.Position.x, &i_To.Position.x, &m_Filter, m_Path.data(),
                     &count, c_LONGEST_PATH);
    return std::span(m_Path).first(count);
}

Vec3 NavMesh::StraightReach(const NavPoint& i_From, const Vec3& i_To) const
{
    const Vec3 to{i_To.x, 0, i_To.z};
    float along = 0;
    Vec3 normal;
    int count = 0;
    // The share of the way to the first wall comes back in along, or a huge number when there is
    // none, hence the min. A wall at 0.75 on the way from x 0 to x 4 gives x 3.
    m_Query.raycast(i_From.Polygon, &i_From.Position.x, &to.x, &m_Filter, &along, &normal.x, nullptr, &count, 0);
    return i_From.Position + (to - i_From.Position) * std::min(along, 1.f);
}

Vec3 NavMesh::FirstCorner(const Vec3& i_From, const Vec3& i_To, std::span<const dtPolyRef> i_Path) const
{
    // With room for two points the search stops after the start and the first turn, or the end if
    // the way is straight. If it fails, i_To is still in place.
    std::array<Vec3, 2> corners{i_From, i_To};
    int count = 0;
    m_Query.findStraightPath(&i_From.x, &i_To.x, i_Path.data(), static_cast<int>(i_Path.size()), &corners[0].x, nullptr,
                             nullptr, &count, corners.size());
    return corners.back();
}

float NavMesh::Measure(const Vec3& i_From, const Vec3& i_To, std::span<const dtPolyRef> i_Path) const
{
    float corners[c_MOST_CORNERS][3];
    int count = 0;
    m_Query.findStraightPath(&i_From.x, &i_To.x, i_Path.data(), static_cast<int>(i_Path.size()), corners[0], nullptr,
                             nullptr, &count, c_MOST_CORNERS);
    float length = 0;
    // Corners at (0, 0), (3, 0) and (3, 4) give 3 + 4 = 7; an empty path has no corners and gives
    // 0.
    for (int i = 1; i < count; ++i)
        length += glm::length(Vec2(corners[i][0] - corners[i - 1][0], corners[i][2] - corners[i - 1][2]));
    return length;
}

// A flood fill that labels each island with its lowest polygon index: if only 0 and 1 of three
// polygons touch, the labels are 0, 0, 2. Until it is visited a polygon holds c_ANY_ISLAND, which
// must therefore not be a valid index.
void NavMesh::labelIslands()
{
    const int count = tile().header->polyCount;
    m_Islands.assign(count, c_ANY_ISLAND);
    std::vector<int> open;
    for (int seed = 0; seed < count; ++seed) {
        for (open.push_back(seed); !open.empty();) {
            const int index = open.back();
            open.pop_back();
            if (m_Islands[index] != c_ANY_ISLAND)
                continue;
            m_Islands[index] = seed;
            // A neighbour is stored as its index plus one; 0 is a wall.
            const dtPoly& polygon = tile().polys[index];
            for (const int neighbour : std::span(polygon.neis, polygon.vertCount))
                if (neighbour != 0)
                    open.push_back(neighbour - 1);
        }
    }
}

NavPoint NavMesh::nearest(const Vec3& i_Point, int i_Island) const
{
    const Vec3 point{i_Point.x, 0, i_Point.z};
    const auto isAllowed = [&](dtPolyRef i_Polygon) {
        return i_Island == c_ANY_ISLAND || islandOf(i_Polygon) == i_Island;
    };

    NavPoint best;
    m_Query.findNearestPoly(&point.x, &c_NEARBY.x, &m_Filter, &best.Polygon, &best.Position.x);
    // The search box reaches 1 metre each way, so a hit beyond that may hide a nearer polygon: one
    // 1.3 off at a corner is found while one 1.1 off to the side is not.
    if (best.Polygon && isAllowed(best.Polygon) && glm::distance(best.Position, point) <= c_NEARBY.x)
        return best;

    float shortest = std::numeric_limits<float>::max();
    const dtPolyRef first = m_Mesh.getPolyRefBase(&tile());
    // The polygons of a tile have consecutive references, so this scan reaches every one, however
    // far the point lies from the mesh.
    for (dtPolyRef polygon = first; polygon < first + m_Islands.size(); ++polygon) {
        if (!isAllowed(polygon))
            continue;
        Vec3 closest;
        m_Query.closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
        if (const float distance = glm::distance(closest, point); distance < shortest) {
            shortest = distance;
            best = {polygon, closest};
        }
    }
    return best;
}

}  // namespace engine
