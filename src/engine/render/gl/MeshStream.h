#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

/// One section of one renderer's mesh, as it stands in this frame.
struct MeshItem {
    const MeshPtr* Owner = nullptr;
    const MeshSection* Section = nullptr;
    const Material* Surface = nullptr;
    Mat4 ToWorld{1};
    Color Tint{1, 1, 1, 1};
    float Order = 0;       ///< Lower is drawn first.
    bool IsSmall = false;  ///< Its vertices are close enough together to carry the shadow that falls on it.
};

/// Sends meshes through the program in use in few draw calls. Large or much repeated sections are instanced; the many
/// small, different ones (the limbs of a crowd) are moved into the world here and drawn as one.
class MeshStream {
public:
    explicit MeshStream(Device& i_Device);

    /// Items of the same section should be neighbours. With a view, the merged triangles that face away from it are
    /// left out here, since the device would only cull them after the cost of setting them up.
    void Draw(std::span<const MeshItem> i_Items, const View* i_CullFrom = nullptr);
    /// Frees the copies of meshes that are gone.
    void Sweep();

private:
    struct Instance {
        glm::mat3x4 ToWorldRows;
        Color Tint;
    };

    struct Mirror {
        std::weak_ptr<Mesh> Source;
        int Version = 0;
        Triangles Data;
    };

    Triangles makeTriangles() const;
    void bind(const MeshItem& i_Item);
    void drawInstances(std::size_t i_IndexCount);
    /// Where merged items go next, in the device's mapped buffers.
    struct Output {
        MeshVertex* Vertices;
        std::uint32_t* Indices;
        std::uint32_t VertexCount = 0;
    };

    std::size_t mergeAll(const View* i_CullFrom);
    void merge(const MeshItem& i_Item, const View* i_CullFrom, Output& io_Out);

    Device& m_Device;
    Buffer m_InstanceBuffer;
    Triangles m_Merged;
    std::unordered_map<const MeshSection*, Mirror> m_Mirrors;
    std::vector<Instance> m_Instances;
    std::vector<const MeshItem*> m_Merging;
    std::vector<std::uint32_t> m_Placed;  ///< Where each vertex of the item being merged went.
};

}  // namespace engine::gl
