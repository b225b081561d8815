/*
 * Appends the line's points in world space to the caller's list and returns whether the line
 * closes into a loop.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool LineRenderer::Trace(std::vector<Vec3>& o_Points) const
{
    const Mat4 toWorld = m_UseWorldSpace ? Mat4(1) : Owner()->DrawMatrix();
    for (const Vec3& position : m_Positions)
        o_Points.emplace_back(toWorld * Vec4(position, 1));
    return m_IsLoop;
}

}  // namespace engine
