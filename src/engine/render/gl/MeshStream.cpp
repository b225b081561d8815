#include "engine/render/gl/MeshStream.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// Up to this many vertices, moving them costs less than a draw call of their own.
constexpr std::size_t c_MERGE_LIMIT = 1200;
constexpr GLuint c_FIRST_INSTANCE_LOCATION = 5;
constexpr std::uint32_t c_NOT_PLACED = ~0u;

bool isMirrored(const MeshItem& i_Item)
{
    return glm::determinant(glm::mat3(i_Item.ToWorld)) < 0;
}

/// In this left-handed world, the cross product of a triangle that runs clockwise seen from outside points out, towards
/// an eye that sees its front. Triangles within a small angle of edge-on are kept, and left to the device.
bool facesAway(Vec3 i_A, Vec3 i_B, Vec3 i_C, Vec4 i_Eye)
{
    constexpr float c_EDGE_ON = 0.01f;
    const Vec3 normal = glm::cross(i_B - i_A, i_C - i_A), toEye = Vec3(i_Eye) - i_A * i_Eye.w;
    return glm::dot(normal, toEye) < -c_EDGE_ON * glm::length(normal) * glm::length(toEye);
}

}  // namespace

MeshStream::MeshStream(Device& i_Device) : m_Device(i_Device), m_Merged(makeTriangles()) {}

void MeshStream::Draw(std::span<const MeshItem> i_Items, const View* i_CullFrom)
{
    for (auto first = i_Items.begin(); first != i_Items.end();) {
        const MeshSection& section = *first->Section;
        const auto end =
            std::find_if(first, i_Items.end(), [&](const MeshItem& i_Item) { return i_Item.Section != &section; });
        const bool isFew = section.Vertices.size() * static_cast<std::size_t>(end - first) <= c_MERGE_LIMIT;
        for (const MeshItem& item : std::span(first, end)) {
            if (isFew || isMirrored(item))
                m_Merging.push_back(&item);
            else
                m_Instances.push_back({glm::mat3x4(glm::transpose(item.ToWorld)), item.Tint});
        }
        if (!m_Instances.empty()) {
            bind(*first);
            drawInstances(section.Indices.size());
        }
        first = end;
    }
    const std::size_t indexCount = mergeAll(i_CullFrom);
    m_Merging.clear();
    if (indexCount == 0)
        return;
    m_Instances.push_back({glm::mat3x4(1), Color{1, 1, 1, 1}});
    drawInstances(indexCount);
}

void MeshStream::Sweep()
{
    std::erase_if(m_Mirrors, [](const auto& i_Entry) { return i_Entry.second.Source.expired(); });
}

Triangles MeshStream::makeTriangles() const
{
    Triangles triangles(sizeof(MeshVertex), {{3, offsetof(MeshVertex, Position)},
                                             {3, offsetof(MeshVertex, Normal)},
                                             {2, offsetof(MeshVertex, Uv)},
                                             {4, offsetof(MeshVertex, Tint)},
                                             {3, offsetof(MeshVertex, Finish)}});
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        const GLuint location = c_FIRST_INSTANCE_LOCATION + row;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(row * sizeof(Vec4)));
        glVertexAttribDivisor(location, 1);
    }
    return triangles;
}

void MeshStream::bind(const MeshItem& i_Item)
{
    auto found = m_Mirrors.find(i_Item.Section);
    if (found == m_Mirrors.end())
        found = m_Mirrors.emplace(i_Item.Section, Mirror{*i_Item.Owner, -1, makeTriangles()}).first;
    Mirror& mirror = found->second;
    const int version = (*i_Item.Owner)->Version();
    if (std::exchange(mirror.Version, version) != version)
        mirror.Data.Upload(std::as_bytes(std::span(i_Item.Section->Vertices)), i_Item.Section->Indices, GL_STATIC_DRAW);
    glBindVertexArray(mirror.Data.Layout);
}

void MeshStream::drawInstances(std::size_t i_IndexCount)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Instances.size() * sizeof(Instance)), m_Instances.data(),
                 GL_STREAM_DRAW);
    m_Device.Draw(0, i_IndexCount, m_Instances.size());
    m_Instances.clear();
}

/// The merged items are moved into the world straight in the device's buffers, which hold the only copy.
std::size_t MeshStream::mergeAll(const View* i_CullFrom)
{
    std::size_t vertexCount = 0, indexCount = 0;
    for (const MeshItem* item : m_Merging) {
        vertexCount += item->Section->Vertices.size();
        indexCount += item->Section->Indices.size();
    }
    if (vertexCount == 0 || indexCount == 0)
        return 0;
    glBindVertexArray(m_Merged.Layout);
    const auto map = [](GLenum i_Target, GLuint i_Buffer, std::size_t i_Bytes) {
        glBindBuffer(i_Target, i_Buffer);
        glBufferData(i_Target, static_cast<GLsizeiptr>(i_Bytes), nullptr, GL_STREAM_DRAW);
        return glMapBufferRange(i_Target, 0, static_cast<GLsizeiptr>(i_Bytes),
                                GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    };
    auto* vertices =
        static_cast<MeshVertex*>(map(GL_ARRAY_BUFFER, m_Merged.Vertices, vertexCount * sizeof(MeshVertex)));
    auto* indices =
        static_cast<std::uint32_t*>(map(GL_ELEMENT_ARRAY_BUFFER, m_Merged.Indices, indexCount * sizeof(std::uint32_t)));
    Output out{vertices, indices};
    for (const MeshItem* item : m_Merging)
        merge(*item, i_CullFrom, out);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    return static_cast<std::size_t>(out.Indices - indices);
}

/// Moves the item's triangles into the world, each vertex once, and only those of triangles that are kept. A mirrored
/// item's triangles turn the other way, so that they still run clockwise in the world. Culling is done in the item's
/// own space, where a triangle faces the eye as it does in the world, turned or not.
void MeshStream::merge(const MeshItem& i_Item, const View* i_CullFrom, Output& io_Out)
{
    const auto& indices = i_Item.Section->Indices;
    const auto& vertices = i_Item.Section->Vertices;
    const Vec4 eye = i_CullFrom ? glm::inverse(i_Item.ToWorld) * i_CullFrom->Viewpoint() : Vec4(0);
    const glm::mat3 turn(i_Item.ToWorld);
    const Vec3 origin(i_Item.ToWorld[3]);
    m_Placed.assign(vertices.size(), c_NOT_PLACED);
    const auto place = [&](std::uint32_t i_Vertex) {
        std::uint32_t& placed = m_Placed[i_Vertex];
        if (placed == c_NOT_PLACED) {
            placed = io_Out.VertexCount++;
            const MeshVertex& vertex = vertices[i_Vertex];
            *io_Out.Vertices++ = {turn * vertex.Position + origin, turn * vertex.Normal, vertex.Uv,
                                  vertex.Tint * i_Item.Tint, vertex.Finish};
        }
        *io_Out.Indices++ = placed;
    };
    const bool isTurned = isMirrored(i_Item);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const std::uint32_t a = indices[corner], b = indices[corner + 1], c = indices[corner + 2];
        if (i_CullFrom && facesAway(vertices[a].Position, vertices[b].Position, vertices[c].Position, eye))
            continue;
        place(isTurned ? c : a);
        place(b);
        place(isTurned ? a : c);
    }
}

}  // namespace engine::gl
