#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// Where an image lies in a texture.
struct TextureRegion {
    TexturePtr Page;
    Vec2 UvMin{0, 0};  ///< The lower left corner.
    Vec2 UvMax{1, 1};

    /// The texture coordinate of a point of the image, (0, 0) being its lower left and (1, 1) its upper right.
    Vec2 Uv(Vec2 i_Point) const { return UvMin + (UvMax - UvMin) * i_Point; }
};

/// Packs small images into a few large textures. Sprites and glyphs share one, so a panel and its label are one draw
/// call. A page never grows: a taller copy would hold both for a while.
class Atlas {
public:
    static constexpr int c_PAGE_WIDTH = 2048;
    /// At full detail, the first page holds what a start, the hall and the stages show.
    static constexpr int c_FIRST_PAGE_HEIGHT = 2048;
    static constexpr int c_PAGE_HEIGHT = 1024;  ///< A later page holds what further screens add.
    static constexpr int c_LEVELS = 4;          ///< Images stay apart in this many levels of detail.
    /// The screen that the art is drawn for: on it, a picture shows at its own size.
    static constexpr Vec2 c_ART_SCREEN{1080, 1920};

    /// How large, against their own size, pictures are rasterised for a screen of that size: as a canvas scales the
    /// art, in steps of a quarter, from a quarter to the whole.
    static float DetailFor(Vec2Int i_Screen);

    /// The atlas of this run, its first page sized for the detail of the screen on which it is first asked for.
    static Atlas& Shared();

    /// The first page is sized for pictures rasterised at that detail.
    explicit Atlas(float i_Detail = 1);

    /// An image too large to pack gets a texture of its own.
    TextureRegion Add(const Bitmap& i_Image);
    static bool Packs(Vec2Int i_Size);

private:
    /// The columns of a page from `X` to the next span's, filled down to the row `Bottom`.
    struct Span {
        int X = 0;
        int Bottom = 0;
    };

    /// The cells of a page lie on its skyline, each as high up as it goes, then as far left.
    struct Page {
        TexturePtr Image;
        std::vector<Span> Skyline;
        int Height = 0;

        /// The upper left corner of a free cell of that size, now taken; nothing when there is no room.
        std::optional<Vec2Int> Take(Vec2Int i_Size);

    private:
        void raise(std::size_t i_First, int i_Right, int i_Bottom);
    };

    int m_FirstPageHeight;
    std::vector<Page> m_Pages;
};

}  // namespace engine
