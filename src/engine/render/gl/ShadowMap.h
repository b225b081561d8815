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
        bool HasMoved = false;  ///< Left out of the still patches.
    };

    /// Pixels of the map, from Min up to Max.
    struct PixelBox {
        Vec2Int Min;
        Vec2Int Max;
        Vec2Int Size() const { return Max - Min; }
        bool Contains(const PixelBox& i_Other) const
        {
            return glm::all(glm::lessThanEqual(Min, i_Other.Min)) && glm::all(glm::lessThanEqual(i_Other.Max, Max));
        }
        bool Overlaps(const PixelBox& i_Other) const
        {
            return glm::all(glm::lessThan(Min, i_Other.Max)) && glm::all(glm::lessThan(i_Other.Min, Max));
        }
    };

    /// What the casters that never moved cast over a patch that moving ones redraw, kept in m_Still from At up.
    struct StillPatch {
        PixelBox Box;
        Vec2Int At;
    };

    enum class eCasters { All, Still, Moving };

    struct Changes {
        Bounds CameOrWent;
        Bounds Moved;
    };

    Changes findChanges(const View& i_View);
    Bounds footprint(const Bounds& i_Box) const;
    Mat4 projection(Vec2 i_Slant) const;
    void fitArea();
    void redraw(const Bounds& i_Ground, bool i_IsLate = false);
    Vec2Int blurMargin() const;
    void redrawTile(const PixelBox& i_Tile, Vec2Int i_Margin, bool i_IsLate);
    void castSharp(const PixelBox& i_Patch, bool i_IsLate);
    void castInto(const PixelBox& i_Patch, Vec2Int i_At, eCasters i_Which);
    const StillPatch* stillPatch(const PixelBox& i_Patch);
    void forgetStill(const Bounds& i_Ground);
    PixelBox pixelsOf(const Bounds& i_Ground) const;
    Vec2 toPixels(Vec3 i_Ground) const;
    Vec3 toGround(Vec2Int i_Pixel) const;

    Device& m_Device;
    MeshStream& m_Stream;
    Program m_Cast;
    Program m_Blur;
    Target m_Sharp;        ///< Scratch: the casters over one tile.
    Target m_HalfBlurred;  ///< Scratch: the same blurred across.
    Target m_Blurred;
    Target m_Still;
    std::vector<StillPatch> m_StillPatches;
    Vec2Int m_StillShelf{0};  ///< Where the next still patch may go: the left of a shelf, and the shelf's floor.
    int m_StillShelfTop = 0;
    Bounds m_Area;
    Bounds m_Late;
    Vec2 m_Slant;
    std::unordered_map<const MeshRenderer*, Caster> m_Casters;
    std::vector<MeshItem> m_Items;
};

}  // namespace engine::gl
