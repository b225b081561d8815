/*
 * Bakes the walkable floor out of the scenery below the surface's object and answers way-finding
 * questions on it. ValidateHook gathers the solid volumes, drops those that agents step over or
 * pass under, and hands the mesh to the Crowd. Both queries read that shared mesh, so a surface
 * must have been validated first, and they raise its height 0 results to the crowd's height.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/Crowd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void collectObstacles(const SceneObject& i_Object, std::vector<Volume>& o_Obstacles)
{
    // Returning here leaves out the whole subtree, not just this object's own colliders.
    if (i_Object.Get<NavPassable>())
        return;
    for (const auto& component : i_Object.Components()) {
        const auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->m_IsTrigger && !i_Object.GetInParents<Rigidbody>())
            o_Obstacles.push_back(collider->WorldVolume());
    }
    for (const SceneObject* child : i_Object.Children())
        collectObstacles(*child, o_Obstacles);
}

}  // namespace

Vec3 NavSurface::NextCorner(const Vec3& i_From, const Vec3& i_To)
{
    NavMesh* mesh = Crowd::Get().Mesh();
    Require(mesh, "the scene has no NavSurface");
    const NavPoint from = mesh->Nearest(i_From);
    // Only polygons connected to the start's are searched, so the path has a goal that can be
    // reached.
    const NavPoint to = mesh->NearestReachable(i_To, from.Polygon);
    return mesh->FirstCorner(from.Position, to.Position, mesh->FindPath(from, to)) + c_UP * Crowd::Get().Height();
}

Vec3 NavSurface::StraightReach(const Vec3& i_From, const Vec3& i_To)
{
    const NavMesh* mesh = Crowd::Get().Mesh();
    Require(mesh, "the scene has no NavSurface");
    return mesh->StraightReach(mesh->Nearest(i_From), mesh->Nearest(i_To).Position) + c_UP * Crowd::Get().Height();
}

void NavSurface::ValidateHook()
{
    const float floor = Owner()->Position().y;
    std::vector<Volume> obstacles;
    collectObstacles(*Owner(), obstacles);
    // With the default limits a box that spans 0.6 to 0.8 above the floor stays, while one whose
    // top is at 0.1 goes.
    std::erase_if(obstacles, [&](const Volume& i_Obstacle) {
        const float height = i_Obstacle.Center.y - floor;
        return height + i_Obstacle.HalfSize.y < m_StepHeight || height - i_Obstacle.HalfSize.y > m_Headroom;
    });
    Crowd::Get().SetGround(std::make_unique<NavMesh>(m_Area, obstacles, m_Clearance), floor);
}

}  // namespace engine
