/*
 * Packs images into an Atlas and checks where they land, through the regions it returns and the
 * patches of pixels that its pages hand over. A region gives texture coordinates, which count
 * upwards from the lower edge, while a patch gives whole pixels counted down from the top, so the
 * tests turn y round to compare the two. They cover dense packing, the change to a second page,
 * the scale chosen for a screen and images that are too large to pack.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Rounds up to whole pixels of the atlas's smallest level, with room for the gutter.
int cellSize(int i_Pixels)
{
    // For 40 pixels this gives 55 / 8 * 8 = 48, the image and 4 pixels on either side. 41 pixels
    // need 49 and get 56.
    return (i_Pixels + 15) / 8 * 8;
}

// The upper bounds are exclusive, so a pixel on the border of two patches belongs to one of them
// only. The result points into the vector passed in and lasts no longer than that.
const Texture::Patch* patchAt(const std::vector<Texture::Patch>& i_Patches, Vec2 i_Pixel)
{
    for (const Texture::Patch& patch : i_Patches) {
        const Texture::Area& area = patch.Where;
        if (i_Pixel.x >= area.X && i_Pixel.x < area.X + area.Width && i_Pixel.y >= area.Y &&
            i_Pixel.y < area.Y + area.Height)
            return &patch;
    }
    return nullptr;
}

}  // namespace

TEST(AtlasTest, ImagesOfManySizesFillMostOfOnePageWithoutOverlapping)
{
    Atlas atlas;
    std::vector<TextureRegion> regions;
    std::vector<Pixel> colours;
    // Adds images until their cells cover 70 percent of the first page. All of them have to fit on
    // it, so this is also the least density that the packing must reach.
    for (int i = 0, area = 0; area < Atlas::c_PAGE_WIDTH * Atlas::c_FIRST_PAGE_HEIGHT * 7 / 10; ++i) {
        // Widths run from 40 to 239 and heights from 40 to 299, in a scattered but repeatable
        // order.
        const int width = 40 + i * 37 % 200, height = 40 + i * 53 % 260;
        area += cellSize(width) * cellSize(height);
        // The colour holds the image's number, low byte in red and high byte in green, so a pixel
        // shows which image it came from.
        colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 1, 255});
        regions.push_back(atlas.Add(Bitmap(width, height, colours.back())));
    }

    const TexturePtr page = regions.front().Page;
    const std::vector<Texture::Patch> patches = page->TakePatches();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        ASSERT_EQ(regions[i].Page, page) << "image " << i;
        // Points just inside two opposite corners and in the middle, so a region that is shifted
        // or turned upside down leads to foreign pixels.
        for (const Vec2& corner : {Vec2(0.01f), Vec2(0.5f), Vec2(0.99f)}) {
            const Vec2 uv = regions[i].Uv(corner);
            const Vec2 pixel(uv.x * Atlas::c_PAGE_WIDTH, (1 - uv.y) * Atlas::c_FIRST_PAGE_HEIGHT);
            const Texture::Patch* patch = patchAt(patches, pixel);
            ASSERT_NE(patch, nullptr) << "image " << i;
            const Pixel found = patch->Pixels.At(static_cast<int>(pixel.x) - patch->Where.X,
                                                 static_cast<int>(pixel.y) - patch->Where.Y);
            EXPECT_EQ(found, colours[i]) << "image " << i << " at " << corner.x;
        }
    }
    for (const Texture::Patch& a : patches) {
        const Texture::Area& one = a.Where;
        EXPECT_TRUE(one.X >= 0 && one.Y >= 0 && one.X + one.Width <= Atlas::c_PAGE_WIDTH &&
                    one.Y + one.Height <= Atlas::c_FIRST_PAGE_HEIGHT);
        for (const Texture::Patch& b : patches) {
            const Texture::Area& other = b.Where;
            // Two rectangles are apart if one ends before the other begins along at least one
            // axis. Touching edges count as apart.
            const bool isApart = one.X + one.Width <= other.X || other.X + other.Width <= one.X ||
                                 one.Y + one.Height <= other.Y || other.Y + other.Height <= one.Y;
            EXPECT_TRUE(&a == &b || isApart);
        }
    }
}

TEST(AtlasTest, AFullPageOpensALowerOneWhereImagesStillFindTheirPixels)
{
    Atlas atlas;
    const Bitmap image(500, 500, {1, 2, 3, 255});
    TextureRegion region = atlas.Add(image);
    const TexturePtr first = region.Page;
    // Ends with the first image that lands on another page, so the region checked below is the
    // only one there.
    while (region.Page == first)
        region = atlas.Add(image);
    EXPECT_EQ(first->Height(), Atlas::c_FIRST_PAGE_HEIGHT);
    EXPECT_EQ(region.Page->Height(), Atlas::c_PAGE_HEIGHT);
    const std::vector<Texture::Patch> patches = region.Page->TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    const Texture::Area& cell = patches[0].Where;
    // The cell's Y is its upper edge counted from the top. The image's lower edge is therefore the
    // page's height less that, less the gutter, less the image's own 500 pixels.
    const Vec2 lowerLeft(cell.X + 4, Atlas::c_PAGE_HEIGHT - cell.Y - 4 - 500);  // within a gutter of 4
    EXPECT_EQ(region.UvMin, lowerLeft / Vec2(Atlas::c_PAGE_WIDTH, Atlas::c_PAGE_HEIGHT));
    EXPECT_EQ(region.UvMax, (lowerLeft + Vec2(500)) / Vec2(Atlas::c_PAGE_WIDTH, Atlas::c_PAGE_HEIGHT));
}

TEST(AtlasTest, PicturesAreRasterisedAtTheScreensScaleInQuartersOnAFirstPageSizedForIt)
{
    const struct {
        Vec2Int Screen;
        float Detail;
        int FirstPageHeight;
    } cases[] = {{{1080, 1920}, 1, 2048},    {{540, 960}, 0.5f, 1024}, {{720, 1280}, 0.75f, 1536},
                 {{1280, 720}, 0.75f, 1536}, {{2160, 3840}, 1, 2048},  {{90, 160}, 0.25f, 1024}};
    for (const auto& [screen, detail, height] : cases) {
        EXPECT_EQ(Atlas::DetailFor(screen), detail) << screen.x << " x " << screen.y;
        Atlas atlas(detail);
        EXPECT_EQ(atlas.Add(Bitmap(8, 8)).Page->Height(), height) << detail;
    }
}

TEST(AtlasTest, AnImageTooLargeToPackGetsATextureThatKeepsNoCopyOfIt)
{
    Atlas atlas;
    // Only the width is too much here, since images of 500 by 500 are packed in the test above.
    const Bitmap large(700, 20, {9, 8, 7, 255});
    const TextureRegion region = atlas.Add(large);
    EXPECT_EQ(region.UvMin, Vec2(0));
    // The region spans its whole texture, so there is neither a gutter nor a neighbour.
    EXPECT_EQ(region.UvMax, Vec2(1));
    EXPECT_FALSE(region.Page->KeepsPixels());
    const std::vector<Texture::Patch> patches = region.Page->TakePatches();
    ASSERT_EQ(patches.size(), 1u);
    // The pixels are handed over once, in the patch, although the texture itself does not keep
    // them.
    EXPECT_EQ(patches[0].Pixels.Pixels, large.Pixels);
}
