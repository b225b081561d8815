/*
 * Builds a flat Detour mesh from an area and its obstacles with Recast. A grid of walkable cells
 * is laid, the cells under each obstacle are cleared, the clearance is eroded from what is left,
 * and the rest is traced into polygons and loaded as a single tile. The steps work on one shared
 * compact heightfield and depend on this order.
 */
#include "engine/navigation/Bake.h"

#include "engine/base/Errors.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr float c_CELL = 0.1f;
/// The floor is a slab one cell thick whose top is at height 0, with this many cells of air above it.
constexpr int c_AIR_CELLS = 10;
/// An obstacle blocks the cells whose centres it covers, so a thinner one could slip between them.
constexpr float c_THINNEST_HALF_SIZE = c_CELL * 0.75f;
/// In cells: how far an edge may stray from the outline, and the length at which it is split.
constexpr float c_EDGE_ERROR = 1.1f;
constexpr int c_LONGEST_EDGE = 40;
constexpr unsigned short c_WALKABLE_FLAG = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool i_HasSucceeded)
{
    Require(i_HasSucceeded,
            "the navigation mesh cannot be baked: give the surface an area that obstacles leave room in");
}

void layFloor(rcContext& io_Context, const Rect& i_Area, rcCompactHeightfield& o_Floor)
{
    const Vec3 min{i_Area.Min.x, -c_CELL, i_Area.Min.y};
    const Vec3 max{i_Area.Max().x, c_AIR_CELLS * c_CELL, i_Area.Max().y};
    int width = 0;
    int depth = 0;
    // An area of 10 by 6 metres gives 100 by 60 cells; one that rounds to no cells fails the check
    // below.
    rcCalcGridSize(&min.x, &max.x, c_CELL, &width, &depth);

    rcHeightfield slab;
    check(width > 0 && depth > 0 &&
          rcCreateHeightfield(&io_Context, slab, width, depth, &min.x, &max.x, c_CELL, c_CELL));
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x)
            rcAddSpan(&io_Context, slab, x, z, 0, 1, RC_WALKABLE_AREA, 1);
    check(rcBuildCompactHeightfield(&io_Context, c_AIR_CELLS, 1, slab, o_Floor));
}

void block(rcContext& io_Context, const Volume& i_Obstacle, rcCompactHeightfield& io_Floor)
{
    // A wall 0.02 thick has a half size of 0.01, which is raised to 0.075. That makes it 0.15
    // across, more than the 0.141 diagonal of a cell, whichever way it is turned.
    const Vec3 half = glm::max(i_Obstacle.HalfSize, c_THINNEST_HALF_SIZE);
    // Starts at the bottom of the slab and ignores the obstacle's own height, so one that hangs
    // overhead blocks its footprint too.
    const Vec3 foot{i_Obstacle.Center.x, -c_CELL, i_Obstacle.Center.z};
    if (i_Obstacle.Shape != eShape::Box) {
        rcMarkCylinderArea(&io_Context, &foot.x, half.x, c_AIR_CELLS * c_CELL, RC_NULL_AREA, io_Floor);
        return;
    }
    const Vec3 across = i_Obstacle.Rotation * c_RIGHT * half.x;
    const Vec3 along = i_Obstacle.Rotation * c_FORWARD * half.z;
    // Listed in order round the rectangle; a crossed order would outline a bow tie.
    const Vec3 corners[] = {foot - across - along, foot - across + along, foot + across + along, foot + across - along};
    rcMarkConvexPolyArea(&io_Context, &corners[0].x, std::size(corners), foot.y, c_AIR_CELLS * c_CELL, RC_NULL_AREA,
                         io_Floor);
}

void trace(rcContext& io_Context, rcCompactHeightfield& io_Floor, rcPolyMesh& o_Polygons)
{
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each call needs the result of the one before, and && stops at the first failure. No region
    // is dropped for being small, but those under 1600 cells (16 square metres) may be merged with
    // a neighbour.
    check(rcBuildDistanceField(&io_Context, io_Floor) &&
          rcBuildRegions(&io_Context, io_Floor, 0, 0, c_LONGEST_EDGE * c_LONGEST_EDGE) &&
          rcBuildContours(&io_Context, io_Floor, c_EDGE_ERROR, c_LONGEST_EDGE, *contours) &&
          rcBuildPolyMesh(&io_Context, *contours, DT_VERTS_PER_POLYGON, o_Polygons));
    // Detour's query filter passes only polygons with a flag that it includes, so one with no
    // flags could not be walked on.
    std::fill_n(o_Polygons.flags, o_Polygons.npolys, c_WALKABLE_FLAG);
}

void load(const rcPolyMesh& i_Polygons, dtNavMesh& o_Mesh)
{
    dtNavMeshCreateParams tile{};
    tile.verts = i_Polygons.verts;
    tile.vertCount = i_Polygons.nverts;
    tile.polys = i_Polygons.polys;
    tile.polyAreas = i_Polygons.areas;
    tile.polyFlags = i_Polygons.flags;
    tile.polyCount = i_Polygons.npolys;
    tile.nvp = i_Polygons.nvp;
    rcVcopy(tile.bmin, i_Polygons.bmin);
    rcVcopy(tile.bmax, i_Polygons.bmax);
    tile.cs = tile.ch = tile.walkableClimb = c_CELL;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA makes the mesh the owner of the data. An outcome without polygons is
    // refused here at the latest.
    check(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(o_Mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

void Bake(const Rect& i_Area, std::span<const Volume> i_Obstacles, float i_Clearance, dtNavMesh& o_Mesh)
{
    rcContext context(false);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    layFloor(context, i_Area, *floor);
    for (const Volume& obstacle : i_Obstacles)
        block(context, obstacle, *floor);
    // Comes after the obstacles, so that the clearance is taken from round them as well as from
    // the border. It is rounded to whole cells: 0.34 gives 3, 0.36 gives 4.
    check(rcErodeWalkableArea(&context, static_cast<int>(std::lround(i_Clearance / c_CELL)), *floor));

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    trace(context, *floor, *polygons);
    load(*polygons, o_Mesh);
}

}  // namespace engine
