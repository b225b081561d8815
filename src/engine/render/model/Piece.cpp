/*
 * Turns painted primitives into mesh sections. Each piece goes to the section for its material and
 * ground cell, where its triangles are placed, textured and tinted. Texture coordinates and the
 * colour gradient come from the shape before placement, so they turn and move with it.
 */
#include "engine/render/model/Piece.h"

#include <array>

namespace engine {
namespace {

constexpr float c_LEAST_AREA = 1e-9f;
constexpr float c_CELL_SIZE = 6;

/// A texture coordinate as seen from the side of the shape's box that a face looks out of.
Vec2 project(Vec3 i_Point, Vec3 i_Facing, const Bounds& i_Box, float i_Tile)
{
    // With a tile of 2, a point 3 units from the box's corner gets 1.5. Without a tile the box
    // spans 0 to 1, and the tiny minimum keeps a flat axis from dividing by zero.
    const Vec3 at = (i_Point - i_Box.Min) / (i_Tile > 0 ? Vec3(i_Tile) : glm::max(i_Box.Size(), Vec3(1e-6f)));
    const Vec3 lean = glm::abs(i_Facing);
    if (lean.y > lean.x && lean.y > lean.z)
        return {at.x, at.z};
    // Opposite sides run in opposite directions, so that an image is not mirrored on one of them.
    if (lean.x > lean.z)
        return {i_Facing.x > 0 ? at.z : 1 - at.z, at.y};
    return {i_Facing.z > 0 ? 1 - at.x : at.x, at.y};
}

/// Adds vertices to a section, each only once.
class Welder {
public:
    explicit Welder(MeshSection& i_Section) : m_Section(i_Section) {}

    void Add(const MeshVertex& i_Vertex)
    {
        // Vertices are the same if they round to the same steps. Tint and finish are not compared:
        // within one piece the finish is constant and the tint follows the position.
        constexpr float c_FINE = 8192, c_COARSE = 64;
        const glm::ivec3 p(glm::round(i_Vertex.Position * c_FINE)), n(glm::round(i_Vertex.Normal * c_COARSE));
        const Vec2Int uv(glm::round(i_Vertex.Uv * c_FINE));
        const auto [entry, isNew] =
            m_Known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y}, m_Section.Vertices.size());
        if (isNew) {
            m_Section.Vertices.push_back(i_Vertex);
            m_Section.Box.Add(i_Vertex.Position);
        }
        m_Section.Indices.push_back(entry->second);
    }

private:
    MeshSection& m_Section;
    std::map<std::array<int, 8>, std::uint32_t> m_Known;
};

void addPiece(MeshSection& i_Section, const Piece& i_Piece)
{
    const Geometry shape = i_Piece.Form();
    Geometry placed = shape;
    placed.Transform(i_Piece.Place);
    Bounds box;
    for (const Geometry::Point& point : shape.Points)
        box.Add(point.Position);

    // A new welder for each piece shares vertices only within it. Indices still count from the
    // start of the section.
    Welder welder(i_Section);
    for (std::size_t first = 0; first < shape.Indices.size(); first += 3) {
        std::array corners{shape.Indices[first], shape.Indices[first + 1], shape.Indices[first + 2]};
        const auto sumOfNormals = [&](const Geometry& i_Of) {
            return i_Of.Points[corners[0]].Normal + i_Of.Points[corners[1]].Normal + i_Of.Points[corners[2]].Normal;
        };
        const Vec3 origin = placed.Points[corners[0]].Position;
        const Vec3 area =
            glm::cross(placed.Points[corners[1]].Position - origin, placed.Points[corners[2]].Position - origin);
        // Written as a negation so that an area that is not a number is skipped too. The limit
        // grows with the shape: a box diagonal of 2 gives 2e-7.
        if (!(glm::length(area) > c_LEAST_AREA * std::max(1.0f, 100 * glm::length(box.Size()))))
            continue;
        // The normals decide which way a triangle faces, so a mirroring placement does not turn it
        // inside out.
        if (glm::dot(area, sumOfNormals(placed)) < 0)
            std::swap(corners[1], corners[2]);

        for (const std::uint32_t corner : corners) {
            const Geometry::Point& point = shape.Points[corner];
            Vec2 uv(0);
            if (i_Piece.Surface->m_Image)
                uv = shape.HasUvs && i_Piece.Tile == 0
                         ? point.Uv
                         : project(point.Position, sumOfNormals(shape), box, i_Piece.Tile);
            const Color tint = Lerp(i_Piece.Bottom, i_Piece.Top, InverseLerp(box.Min.y, box.Max.y, point.Position.y));
            welder.Add({placed.Points[corner].Position, placed.Points[corner].Normal, uv, tint, i_Piece.Finish});
        }
    }
}

}  // namespace

Mesh::Sections MergePieces(const std::vector<Piece>& i_Pieces)
{
    Mesh::Sections sections;
    std::map<std::tuple<const Material*, long, long>, std::size_t> sectionOf;
    for (const Piece& piece : i_Pieces) {
        // The piece's origin picks the cell for the whole piece: x = 8 rounds to cell 1, x = 10 to
        // cell 2.
        const Vec4 cell = piece.Place[3] / c_CELL_SIZE;
        // The size before the push is the index that the new section will get.
        const auto [entry, isNew] =
            sectionOf.try_emplace({piece.Surface.get(), std::lround(cell.x), std::lround(cell.z)}, sections.size());
        if (isNew)
            sections.push_back({piece.Surface});
        addPiece(sections[entry->second], piece);
    }
    // Models are kept for the run, and what the vectors grew by as they filled would be kept with them.
    for (MeshSection& section : sections) {
        section.Vertices.shrink_to_fit();
        section.Indices.shrink_to_fit();
    }
    sections.shrink_to_fit();
    return sections;
}

}  // namespace engine
