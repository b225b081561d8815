/*
 * Gathers triangles into one vertex and one index array, split into runs of equal state. Begin,
 * SetTransform and SetClip set what applies to the shapes added after them; rectangles, slices and
 * quads all end in AddTriangles, which moves the corners by the transform and extends the last run
 * or opens a new one.
 */
#include "engine/render/FlatBatch.h"

#include <array>

namespace engine {
namespace {

/// Where the slices of one axis begin and end: in the area, and as fractions of the image.
struct Cuts {
    std::array<float, 4> Area;
    std::array<float, 4> Image;
};

// A start of 100, length 200, 64 pixels, borders of 16 and scale 2 give 100, 132, 268, 300 in the
// area and 0, 0.25, 0.75, 1 in the image.
Cuts cut(float i_Start, float i_Length, float i_Pixels, float i_Low, float i_High, float i_Scale)
{
    return {{i_Start, i_Start + i_Low * i_Scale, i_Start + i_Length - i_High * i_Scale, i_Start + i_Length},
            {0, i_Low / i_Pixels, 1 - i_High / i_Pixels, 1}};
}

}  // namespace

// Opens no run yet, so a renderer with the same settings and texture as the last one continues its
// run.
void FlatBatch::Begin(eBlend i_Blend, float i_Glow, bool i_IsDepthTested)
{
    m_Transform = Mat4(1);
    m_State = {nullptr, i_Blend, i_Glow, i_IsDepthTested};
}

void FlatBatch::AddTriangles(const TexturePtr& i_Page, std::span<const FlatVertex> i_Vertices,
                             std::span<const std::uint32_t> i_Indices)
{
    if (i_Indices.empty())
        return;
    if (m_State.Page != i_Page)
        m_State.Page = i_Page;
    if (m_Runs.empty() || m_Runs.back().Settings != m_State)
        m_Runs.push_back({m_State, m_Indices.size()});
    m_Runs.back().IndexCount += i_Indices.size();

    // Must come before the vertices are added, as their count so far is the offset: with eight
    // present, index 2 becomes 10.
    for (const std::uint32_t index : i_Indices)
        m_Indices.push_back(static_cast<std::uint32_t>(m_Vertices.size()) + index);
    for (const FlatVertex& vertex : i_Vertices)
        m_Vertices.emplace_back(vertex).Position = m_Transform * Vec4(vertex.Position, 1);
}

void FlatBatch::AddQuad(const TexturePtr& i_Page, std::span<const FlatVertex, 4> i_Corners)
{
    constexpr std::array<std::uint32_t, 6> c_QUAD{0, 1, 2, 0, 2, 3};
    AddTriangles(i_Page, i_Corners, c_QUAD);
}

void FlatBatch::AddRect(const TextureRegion& i_Image, const Rect& i_Area, const FlatVertex& i_Style)
{
    const auto corner = [&](float i_X, float i_Y) {
        FlatVertex vertex = i_Style;
        vertex.Position = Vec3(i_Area.Min + i_Area.Size * Vec2(i_X, i_Y), 0);
        vertex.Uv = i_Image.Uv({i_X, i_Y});
        return vertex;
    };
    AddQuad(i_Image.Page, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void FlatBatch::AddSliced(const Sprite& i_Sprite, const Rect& i_Area, float i_BorderScale, const FlatVertex& i_Style)
{
    const auto& [left, bottom, right, top] = i_Sprite.Border();
    // Both axes shrink together, so that round corners stay round.
    float scale = i_BorderScale;
    // Borders of 20 and 20 in an area 30 wide limit the scale to 0.75. Without borders there is
    // nothing to fit, and the division would be by zero.
    if (left + right > 0)
        scale = std::min(scale, i_Area.Size.x / (left + right));
    if (bottom + top > 0)
        scale = std::min(scale, i_Area.Size.y / (bottom + top));

    const Cuts x = cut(i_Area.Min.x, i_Area.Size.x, i_Sprite.Size().x, left, right, scale);
    const Cuts y = cut(i_Area.Min.y, i_Area.Size.y, i_Sprite.Size().y, bottom, top, scale);
    const TextureRegion& image = i_Sprite.Region();
    TextureRegion slice = image;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 min(x.Area[column], y.Area[row]), max(x.Area[column + 1], y.Area[row + 1]);
            // A missing border, or a middle squeezed to nothing, leaves no slice to draw.
            if (max.x <= min.x || max.y <= min.y)
                continue;
            slice.UvMin = image.Uv({x.Image[column], y.Image[row]});
            slice.UvMax = image.Uv({x.Image[column + 1], y.Image[row + 1]});
            AddRect(slice, {min, max - min}, i_Style);
        }
    }
}

// Transform and state stay as they are, so Begin is still needed before the next shapes.
void FlatBatch::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
}

}  // namespace engine
