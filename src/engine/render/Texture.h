#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Eight bits a channel, the colour already multiplied by the alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows of pixels, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int i_Width, int i_Height, Pixel i_Fill = {});

    Pixel& At(int i_X, int i_Y) { return Pixels[static_cast<std::size_t>(i_Y) * Width + i_X]; }
    Pixel At(int i_X, int i_Y) const { return Pixels[static_cast<std::size_t>(i_Y) * Width + i_X]; }

    /// Copies `i_Source` in with its upper left corner at the given pixel. It must fit.
    void Paste(const Bitmap& i_Source, int i_X, int i_Y);
    /// False if the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& i_Path) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// An image to draw with, kept in main memory: it needs no graphics context. Texture coordinates start at its lower
/// left.
class Texture {
public:
    enum class eKind {
        Picture,  ///< Clamped at its edges, and smooth when drawn small.
        Pattern,  ///< The same, but repeating.
        Stream,   ///< Rewritten often, as by a video: no smaller copies are made.
        Atlas,    ///< See Atlas.
    };

    /// In pixels, from the upper left.
    struct Area {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };

    /// Pixels written into a texture that keeps none of its own.
    struct Patch {
        Area Where;
        Bitmap Pixels;
    };

    explicit Texture(Bitmap i_Pixels, eKind i_Kind = eKind::Picture);
    /// A texture that is only ever written in parts and keeps no pixels: each written part waits in main memory only
    /// until the graphics device takes it, and what was never written is undefined.
    Texture(int i_Width, int i_Height, eKind i_Kind);
    /// A texture of the whole image that keeps no pixels, for one that never changes.
    static std::shared_ptr<Texture> WrittenOnce(const Bitmap& i_Pixels, eKind i_Kind = eKind::Picture);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    eKind Kind() const { return m_Kind; }
    /// Empty in a texture that keeps no pixels.
    const Bitmap& Pixels() const { return m_Pixels; }
    bool KeepsPixels() const { return !m_Pixels.Pixels.empty(); }

    /// Replaces the whole image; the size may change.
    void SetPixels(Bitmap i_Pixels);
    /// Replaces the area whose upper left corner is the given pixel.
    void Write(const Bitmap& i_Pixels, int i_X, int i_Y);
    /// The areas written since the last call. For the one who mirrors this texture on the graphics device.
    std::vector<Area> TakeChanges();
    /// What was written since the last call into a texture that keeps no pixels.
    std::vector<Patch> TakePatches();

private:
    Bitmap m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
    eKind m_Kind;
    std::vector<Area> m_Changes;
    std::vector<Patch> m_Patches;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
