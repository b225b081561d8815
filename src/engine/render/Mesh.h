#pragma once

#include "engine/base/Serial.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

struct MeshVertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};
    Color Tint{1, 1, 1, 1};
    Vec3 Finish{0};  ///< Gloss, emission and glow, each from 0 to 1.
};

/// Triangles of a mesh that share a material and are culled together. Seen from outside, each runs clockwise.
struct MeshSection {
    MaterialPtr Surface;
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Bounds Box;
    Serial Made;  ///< Sorts in the order of making.
};

enum class eShadow {
    None,
    Cast,  ///< A true soft shadow, redrawn only when the caster moves: for what mostly stays in place.
    Blob,  ///< A soft patch on the ground under it: for what travels.
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles in main memory, made when they are first asked for. Renderers share one by pointer.
class Mesh {
public:
    using Sections = std::vector<MeshSection>;

    /// The whole of a model (see docs/models.md) as one mesh. Cached for the run; throws DataError.
    static MeshPtr Load(std::string_view i_Model);

    Mesh(std::function<Sections()> i_Build, eShadow i_Shadow) : m_Build(std::move(i_Build)), m_Shadow(i_Shadow) {}

    MeshPtr Copy() const { return std::make_shared<Mesh>(*this); }

    const Sections& AllSections() const;
    bool IsBuilt() const { return !m_Build; }
    const Bounds& LocalBounds() const;
    eShadow Shadow() const { return m_Shadow; }
    int VertexCount() const;
    int TriangleCount() const;

    /// One for each vertex, section after section; the setters take as many.
    std::vector<Vec2> Uvs() const;
    void SetUvs(const std::vector<Vec2>& i_Uvs);
    std::vector<Color> Colors() const;
    void SetColors(const std::vector<Color>& i_Colors);

    /// Counts the changes to the vertices.
    int Version() const { return m_Version; }

private:
    template <class T>
    std::vector<T> read(T MeshVertex::*i_Field) const;
    template <class T>
    void write(T MeshVertex::*i_Field, const std::vector<T>& i_Values);

    mutable std::function<Sections()> m_Build;
    mutable Sections m_Sections;
    mutable Bounds m_Bounds;
    eShadow m_Shadow;
    int m_Version = 0;
};

}  // namespace engine
