/*
 * Holds images in main memory and records what has been written to them until someone collects it.
 * A texture that keeps its pixels records only the changed areas, to be read from the pixels
 * later. One that keeps none stores each written piece whole, as a patch. Whether the pixels are
 * empty decides which way Write goes.
 */
#include "engine/render/Texture.h"

#include "engine/base/Errors.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

Bitmap::Bitmap(int i_Width, int i_Height, Pixel i_Fill)
    : Width(i_Width), Height(i_Height), Pixels(static_cast<std::size_t>(i_Width) * i_Height, i_Fill)
{}

void Bitmap::Paste(const Bitmap& i_Source, int i_X, int i_Y)
{
    Require(i_X >= 0 && i_Y >= 0 && i_X + i_Source.Width <= Width && i_Y + i_Source.Height <= Height,
            "Paste only what fits into the bitmap");
    // The test of the width keeps an empty source from being indexed.
    for (int y = 0; y < i_Source.Height && i_Source.Width > 0; ++y)
        std::copy_n(&i_Source.Pixels[static_cast<std::size_t>(y) * i_Source.Width], i_Source.Width, &At(i_X, i_Y + y));
}

bool Bitmap::SavePng(const std::string& i_Path) const
{
    // The surface borrows the pixels and only reads them, hence the cast; freeing it leaves them
    // alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                           Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, i_Path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return isSaved;
}

Texture::Texture(Bitmap i_Pixels, eKind i_Kind) : m_Kind(i_Kind)
{
    SetPixels(std::move(i_Pixels));
}

Texture::Texture(int i_Width, int i_Height, eKind i_Kind) : m_Width(i_Width), m_Height(i_Height), m_Kind(i_Kind)
{
    Require(i_Width > 0 && i_Height > 0, "Give a texture at least one pixel");
}

std::shared_ptr<Texture> Texture::WrittenOnce(const Bitmap& i_Pixels, eKind i_Kind)
{
    auto texture = std::make_shared<Texture>(i_Pixels.Width, i_Pixels.Height, i_Kind);
    // The texture has no pixels yet, so this becomes a single patch of the whole image.
    texture->Write(i_Pixels, 0, 0);
    return texture;
}

void Texture::SetPixels(Bitmap i_Pixels)
{
    Require(i_Pixels.Width > 0 && i_Pixels.Height > 0, "Give a texture at least one pixel");
    m_Pixels = std::move(i_Pixels);
    m_Width = m_Pixels.Width;
    m_Height = m_Pixels.Height;
    // The whole area replaces all earlier changes, whose bounds may not fit the new size. Waiting
    // patches belong to the old image and would overwrite the new one.
    m_Changes = {{0, 0, Width(), Height()}};
    m_Patches.clear();
}

void Texture::Write(const Bitmap& i_Pixels, int i_X, int i_Y)
{
    const Area where{i_X, i_Y, i_Pixels.Width, i_Pixels.Height};
    if (!KeepsPixels()) {
        // Nothing is pasted on this path, so the bounds that Paste would check are checked here.
        Require(i_X >= 0 && i_Y >= 0 && i_X + i_Pixels.Width <= Width() && i_Y + i_Pixels.Height <= Height(),
                "Write only what fits into the texture");
        m_Patches.push_back({where, i_Pixels});
        return;
    }
    m_Pixels.Paste(i_Pixels, i_X, i_Y);
    m_Changes.push_back(where);
}

std::vector<Texture::Area> Texture::TakeChanges()
{
    // Leaves the list empty, so each change is handed out once: a second taker would miss it.
    return std::exchange(m_Changes, {});
}

std::vector<Texture::Patch> Texture::TakePatches()
{
    return std::exchange(m_Patches, {});
}

}  // namespace engine
