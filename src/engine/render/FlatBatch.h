#pragma once

#include "engine/render/Material.h"

#include <optional>
#include <span>

namespace engine {

/// A corner of an unlit, blended triangle: of a sprite, a line, a particle, an image or a letter.
struct FlatVertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    Color Tint{1, 1, 1, 1};
    /// Smooths an edge of the geometry: the pixel is covered by clamp(y - |x|, 0, 1). For a stroke, x is the distance
    /// from its middle and y half its width plus a half, both in pixels.
    Vec2 Edge{0, 1};

    // The rest must be the same at the three corners of a triangle.
    float Desaturation = 0;     ///< 1 turns the texture grey, before the tint.
    float IsDistanceField = 0;  ///< 1 reads the channels' mean as a distance: 0.5 on the glyph's edge, more inside.
    float OutlineWidth = 0;     ///< In the field's values: the shape grows by this on every side.
    float Softness = 0;         ///< In the field's values: blurs the outer edge, as for a drop shadow.
};

/// Collects flat triangles in drawing order. Neighbours with the same texture, blending and clip become one draw call.
class FlatBatch {
public:
    struct State {
        TexturePtr Page;
        eBlend Blend = eBlend::Alpha;
        float Glow = 0;
        bool IsDepthTested = false;
        std::optional<Rect> Scissor;
        bool operator==(const State&) const = default;
    };

    struct Run {
        State Settings;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    /// Takes the positions of what follows into the world; in an overlay, into pixels from the screen's lower left.
    void SetTransform(const Mat4& i_Matrix) { m_Transform = i_Matrix; }
    /// Shows what follows only inside this area of the screen, in pixels from the lower left.
    void SetClip(std::optional<Rect> i_Clip) { m_State.Scissor = i_Clip; }
    /// Starts one renderer's triangles: no transform, no clip.
    void Begin(eBlend i_Blend, float i_Glow, bool i_IsDepthTested);

    /// Either winding shows. `i_Indices` count from the first of `i_Vertices`.
    void AddTriangles(const TexturePtr& i_Page, std::span<const FlatVertex> i_Vertices,
                      std::span<const std::uint32_t> i_Indices);
    /// Four corners, in order round the quad.
    void AddQuad(const TexturePtr& i_Page, std::span<const FlatVertex, 4> i_Corners);
    /// An image over a rectangle at z = 0. All but position and texture coordinate comes from `i_Style`.
    void AddRect(const TextureRegion& i_Image, const Rect& i_Area, const FlatVertex& i_Style);
    /// The same, nine-sliced. A pixel of border is `i_BorderScale` units wide, or less where the borders would not fit.
    void AddSliced(const Sprite& i_Sprite, const Rect& i_Area, float i_BorderScale, const FlatVertex& i_Style);

    void Clear();
    const std::vector<FlatVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Run>& Runs() const { return m_Runs; }

private:
    Mat4 m_Transform{1};
    State m_State;
    std::vector<FlatVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
};

}  // namespace engine
