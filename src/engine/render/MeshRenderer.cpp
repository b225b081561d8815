/*
 * Keeps a mesh renderer on its roster while enabled, and answers for its world box and its blob
 * shape.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const
{
    return m_Mesh ? m_Mesh->LocalBounds().Transformed(Owner()->WorldMatrix()) : Bounds{};
}

const Mesh* MeshRenderer::BlobShape() const
{
    // The renderer's own mesh wins if it wants a blob; m_BlobShape may be null.
    return (m_Mesh && m_Mesh->Shadow() == eShadow::Blob ? m_Mesh : m_BlobShape).get();
}

void MeshRenderer::EnableHook()
{
    Roster<MeshRenderer>::Join(this);
}
void MeshRenderer::DisableHook()
{
    Roster<MeshRenderer>::Leave(this);
}

}  // namespace engine
