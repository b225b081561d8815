/*
 * Builds a mesh's sections at the first request and serves them from memory afterwards. Counts,
 * bounds and vertex access all go through AllSections, so any of them can set off the build.
 * Reading and writing walk the sections in the same order, so a value's index means the same
 * vertex in both.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Errors.h"
#include "engine/render/model/Blueprint.h"

#include <utility>

namespace engine {

MeshPtr Mesh::Load(std::string_view i_Model)
{
    return Blueprint::Load(i_Model).Whole;
}

const Mesh::Sections& Mesh::AllSections() const
{
    if (m_Build) {
        // The builder is taken out before it is called, so it cannot run twice. Const callers get
        // here too, which is why these members are mutable.
        m_Sections = std::exchange(m_Build, nullptr)();
        for (const MeshSection& section : m_Sections)
            m_Bounds.Add(section.Box);
    }
    return m_Sections;
}

const Bounds& Mesh::LocalBounds() const
{
    AllSections();
    return m_Bounds;
}

int Mesh::VertexCount() const
{
    std::size_t count = 0;
    for (const MeshSection& section : AllSections())
        count += section.Vertices.size();
    return static_cast<int>(count);
}

int Mesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const MeshSection& section : AllSections())
        count += section.Indices.size() / 3;
    return static_cast<int>(count);
}

template <class T>
std::vector<T> Mesh::read(T MeshVertex::*i_Field) const
{
    std::vector<T> values;
    for (const MeshSection& section : AllSections()) {
        for (const MeshVertex& vertex : section.Vertices)
            values.push_back(vertex.*i_Field);
    }
    return values;
}

template <class T>
void Mesh::write(T MeshVertex::*i_Field, const std::vector<T>& i_Values)
{
    // Counting also builds the sections, so the loop below finds them filled. With sections of 4
    // and 3 vertices it takes 7 values, and the fifth goes to the second section's first vertex.
    Require(std::ssize(i_Values) == VertexCount(), "Give a mesh one value for each of its vertices");
    auto next = i_Values.begin();
    for (MeshSection& section : m_Sections) {
        for (MeshVertex& vertex : section.Vertices)
            vertex.*i_Field = *next++;
    }
    ++m_Version;
}

std::vector<Vec2> Mesh::Uvs() const
{
    return read(&MeshVertex::Uv);
}
void Mesh::SetUvs(const std::vector<Vec2>& i_Uvs)
{
    write(&MeshVertex::Uv, i_Uvs);
}
std::vector<Color> Mesh::Colors() const
{
    return read(&MeshVertex::Tint);
}
void Mesh::SetColors(const std::vector<Color>& i_Colors)
{
    write(&MeshVertex::Tint, i_Colors);
}

}  // namespace engine
