#pragma once

#include "engine/render/Atlas.h"

#include <functional>
#include <string_view>

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for the UI, a sprite renderer or a material. It is rasterised when first drawn.
class Sprite {
public:
    static constexpr float c_PIXELS_PER_UNIT = 100;

    /// The margins that keep their size when the sprite is nine-sliced, in pixels.
    struct Margins {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;
    };

    /// "icons/cash" is assets/sprites/icons/cash.svg, at the `width` and `height` of its root, whose `data-border="l b
    /// r t"` gives the margins. Sprites under "textures/" repeat. Cached for the run; throws DataError if missing or
    /// malformed.
    static SpritePtr Load(std::string_view i_Name);
    /// The whole of a texture, following its changes.
    static SpritePtr FromTexture(TexturePtr i_Texture);

    static SpritePtr White();  ///< Plain white.
    static SpritePtr Disc();   ///< A white disc; nine-sliced, a bar with round ends.
    static SpritePtr Glow();   ///< White, fading softly from the centre to nothing.
    static SpritePtr Blob();   ///< White, solid in the middle and soft at the rim.

    /// Rasterises the picture at a detail (see Atlas::DetailFor).
    using Rasterisation = std::function<TextureRegion(float i_Detail)>;

    /// A picture rasterised at the detail of the screen, and again when the screen has grown past it.
    Sprite(std::string i_Name, Vec2 i_Size, Margins i_Border, Rasterisation i_Rasterise);
    /// A picture of a fixed size.
    Sprite(std::string i_Name, Vec2 i_Size, Margins i_Border, std::function<TextureRegion()> i_Rasterise);

    const std::string& Name() const { return m_Name; }
    Vec2 Size() const { return m_Size; }  ///< In pixels of the screen that the art is drawn for.
    const Margins& Border() const { return m_Border; }
    /// Rasterises at the first call, so ask only while drawing.
    const TextureRegion& Region() const;
    bool IsRasterised() const { return m_Region.Page != nullptr; }

private:
    std::string m_Name;
    Vec2 m_Size;
    Margins m_Border;
    Rasterisation m_Rasterise;
    bool m_FollowsDetail;
    mutable TextureRegion m_Region;
    mutable float m_Detail = 0;  ///< That of the region.
};

}  // namespace engine
