#pragma once

#include "engine/render/Atlas.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// The game's one typeface, as distance fields made on first use. Lengths are ems. Reach it through Services.
class Font {
public:
    /// How far the field reaches to either side of a letter's edge; its values run from 0 to 1 over twice this.
    static constexpr float c_SPREAD = 0.25f;

    struct Glyph {
        TextureRegion Field;  ///< Without a page for a blank.
        Rect Area;            ///< From the pen's place on the baseline.
    };

    /// Throws StartError when the typeface is not installed.
    Font();
    ~Font();

    float CapHeight() const { return m_CapHeight; }
    float Advance(char32_t i_Letter);
    /// What to add to the left letter's advance.
    float Kerning(char32_t i_Left, char32_t i_Right) const;
    /// Writes to the atlas, so ask only while drawing.
    const Glyph& GlyphOf(char32_t i_Letter);

private:
    /// Into the face's slot; false when that fails.
    bool load(char32_t i_Letter);
    Glyph render(char32_t i_Letter);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_Library;
    FT_FaceRec_* m_Face = nullptr;  ///< Owned by the library.
    float m_CapHeight = 0;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

}  // namespace engine
