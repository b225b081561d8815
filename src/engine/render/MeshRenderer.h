#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds a mesh and draws it, lit, at its object. Disable it to hide the mesh.
class MeshRenderer final : public Component {
public:
    const MeshPtr& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(MeshPtr i_Mesh) { m_Mesh = std::move(i_Mesh); }
    /// When set, it replaces the materials of all the mesh's sections.
    const MaterialPtr& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(MaterialPtr i_Material) { m_Material = std::move(i_Material); }
    /// Multiplies the mesh's colours, at no cost in draw calls.
    Color Tint() const { return m_Tint; }
    void SetTint(Color i_Tint) { m_Tint = i_Tint; }

    Bounds WorldBounds() const;
    /// The mesh whose blob shadow this renderer draws, if any.
    const Mesh* BlobShape() const;

    MeshPtr m_BlobShape;  ///< Set on a model's root, to draw one blob for all its nodes.

private:
    void EnableHook() override;
    void DisableHook() override;

    MeshPtr m_Mesh;
    MaterialPtr m_Material;
    Color m_Tint;
};

/// What holds a mesh is also what draws it.
using MeshFilter = MeshRenderer;

}  // namespace engine
