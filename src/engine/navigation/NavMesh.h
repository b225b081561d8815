#pragma once

#include "engine/physics/Collider.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <span>
#include <vector>

namespace engine {

/// A point on the mesh and the polygon that it lies in.
struct NavPoint {
    dtPolyRef Polygon = 0;
    Vec3 Position;
};

/// The walkable part of a level floor, at height 0.
class NavMesh {
public:
    /// Throws UsageError when nothing is left to walk on.
    NavMesh(const Rect& i_Area, std::span<const Volume> i_Obstacles, float i_Clearance);

    dtNavMesh& Detour() { return m_Mesh; }

    NavPoint Nearest(const Vec3& i_Point) const { return nearest(i_Point, c_ANY_ISLAND); }
    /// The nearest point to which there is a way from that polygon.
    NavPoint NearestReachable(const Vec3& i_Point, dtPolyRef i_From) const
    {
        return nearest(i_Point, islandOf(i_From));
    }

    /// The goal, or where the floor ends on the straight way to it.
    Vec3 StraightReach(const NavPoint& i_From, const Vec3& i_To) const;

    /// The polygons from one point to the other; good until the next call.
    std::span<const dtPolyRef> FindPath(const NavPoint& i_From, const NavPoint& i_To);
    /// The first corner of the shortest way through those polygons, or its end.
    Vec3 FirstCorner(const Vec3& i_From, const Vec3& i_To, std::span<const dtPolyRef> i_Path) const;
    /// The length of the shortest way through those polygons.
    float Measure(const Vec3& i_From, const Vec3& i_To, std::span<const dtPolyRef> i_Path) const;

private:
    static constexpr int c_ANY_ISLAND = -1;
    /// One less than the crowd's corridors have room for.
    static constexpr int c_LONGEST_PATH = 255;

    const dtMeshTile& tile() const { return *m_Mesh.getTile(0); }
    void labelIslands();
    int islandOf(dtPolyRef i_Polygon) const { return m_Islands[m_Mesh.decodePolyIdPoly(i_Polygon)]; }
    NavPoint nearest(const Vec3& i_Point, int i_Island) const;

    dtNavMesh m_Mesh;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
    std::vector<int> m_Islands;  ///< By polygon.
    std::array<dtPolyRef, c_LONGEST_PATH> m_Path;
};

}  // namespace engine
