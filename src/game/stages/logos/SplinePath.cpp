/*
 * Keeps a path's points in local space and answers world positions by distance, so the path
 * follows its object.
 */
#include "game/stages/logos/SplinePath.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void SplinePath::SetLocalPoints(std::vector<Vec3> i_Points)
{
    m_Spline = Spline(std::move(i_Points), false, eSplineKind::Linear);
}

void SplinePath::SetWorldPoints(std::vector<Vec3> i_Points)
{
    for (Vec3& point : i_Points)
        point = Owner()->InverseTransformPoint(point);
    SetLocalPoints(std::move(i_Points));
}

Vec3 SplinePath::PositionAfter(float i_Distance) const
{
    // The spline is asked by fraction: distance 3 on a length of 12 becomes 0.25.
    return Owner()->TransformPoint(m_Spline.PositionAt(InverseLerp(0, Length(), i_Distance)));
}

void SplinePositioner::SetDistance(float i_Distance)
{
    Owner()->SetPosition(m_Spline->PositionAfter(i_Distance));
}
