#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/MeshStream.h"

namespace engine {
class MeshRenderer;
}

namespace engine::gl {

/// The soft shadows of all that stays in place, as one blurred picture of the ground, redrawn only where casters
/// change. Everything is projected on the ground along the key light: red is how much of the light is blocked, green
/// that times the blocker's height. Blue is what stands straight above, and darkens the ground round its foot.
class ShadowMap {
public:
    static constexpr float c_HEIGHT = 8;  ///< The height that a full green stands for.

    ShadowMap(Device& i_Device, MeshStream& i_Stream);

    /// Redraws at once what this frame cannot do without: all of it when the light turned or a caster left the area,
    /// and every change when a caster came or went. A caster that only moved waits for DrawLate. May change the target.
    void Update(const View& i_View);
    /// Redraws where casters moved, once the frame's meshes are queued: their shadows come a frame late, and the
    /// rasteriser need not finish the map before it starts on them. May change the target.
    void DrawLate();
    GLuint Image() const { return m_Blurred.Image(); }
    /// From the world to the map's texture coordinates.
    Mat4 WorldToMap() const { return projection(m_Slant); }

private:
    /// A caster as it was last drawn.
    struct Caster {
        MeshPtr Shape;
        Mat4 ToWorld{1};
        Bounds Box;
        bool IsPresent = false;
    };

    struct Changes {
        Bounds CameOrWent;
        Bounds Moved;
    };

    Changes findChanges(const View& i_View);
    Bounds footprint(const Bounds& i_Box) const;
    Mat4 projection(Vec2 i_Slant) const;
    void fitArea();
    /// Pixels of the map, from Min up to Max.
    struct PixelBox {
        Vec2Int Min;
        Vec2Int Max;
        Vec2Int Size() const { return Max - Min; }
    };

    void redraw(const Bounds& i_Ground);
    Vec2Int blurMargin() const;
    void redrawTile(const PixelBox& i_Tile, Vec2Int i_Margin);
    void castInto(Target& o_Scratch, const PixelBox& i_Patch);
    Vec2 toPixels(Vec3 i_Ground) const;
    Vec3 toGround(Vec2Int i_Pixel) const;

    Device& m_Device;
    MeshStream& m_Stream;
    Program m_Cast;
    Program m_Blur;
    Target m_Sharp;        ///< Scratch: the casters over one tile.
    Target m_HalfBlurred;  ///< Scratch: the same blurred across.
    Target m_Blurred;
    Bounds m_Area;
    Bounds m_Late;
    Vec2 m_Slant;
    std::unordered_map<const MeshRenderer*, Caster> m_Casters;
    std::vector<MeshItem> m_Items;
};

}  // namespace engine::gl
