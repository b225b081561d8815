/*
 * Opens the typeface with FreeType, measures its letters in ems and turns their outlines into
 * distance fields in the shared atlas. Everything goes through the face's single glyph slot, which
 * each load overwrites, so a caller reads the slot straight after loading. Advances and glyphs are
 * then kept by letter for the life of the font.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/ui/text/Outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr int c_PIXELS_PER_EM = 80;
constexpr float c_UNITS_PER_PIXEL = 64;
// FreeType counts in 64ths of a pixel, so an em is 64 * 80 = 5120 units and an advance of 2560
// becomes 0.5.
constexpr float c_EMS_PER_UNIT = 1 / (c_UNITS_PER_PIXEL * c_PIXELS_PER_EM);

/// Hands FreeType's points to a method of the outline that follows them.
template <auto Method, class... Points>
int forward(const Points*... i_Points, void* io_Outline)
{
    (static_cast<Outline*>(io_Outline)->*Method)(Vec2(i_Points->x, i_Points->y) / c_UNITS_PER_PIXEL...);
    // Zero tells FT_Outline_Decompose to carry on; another value would stop it.
    return 0;
}

Outline trace(FT_Outline i_Contours)
{
    const FT_Outline_Funcs steps{forward<&Outline::MoveTo, FT_Vector>, forward<&Outline::LineTo, FT_Vector>,
                                 forward<&Outline::QuadraticTo, FT_Vector, FT_Vector>,
                                 forward<&Outline::CubicTo, FT_Vector, FT_Vector, FT_Vector>};
    Outline outline;
    FT_Outline_Decompose(&i_Contours, &steps, &outline);
    return outline;
}

}  // namespace

Font::Font() : m_Library(nullptr, FT_Done_FreeType)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so the library is released if the throw below happens.
    m_Library.reset(library);
    if (!library || FT_New_Face(library, FONT_FILE, 0, &m_Face) != 0)
        throw StartError("The typeface " FONT_FILE " cannot be read: install the package fonts-dosis.");

    // The width of 0 means the same as the height. This must precede any load, since the scale to
    // ems counts on this size.
    FT_Set_Pixel_Sizes(m_Face, 0, c_PIXELS_PER_EM);
    if (load('H'))
        m_CapHeight = static_cast<float>(m_Face->glyph->metrics.height) * c_EMS_PER_UNIT;
}

Font::~Font() = default;

float Font::Advance(char32_t i_Letter)
{
    // The new entry starts at 0, so a letter that fails to load keeps that advance and is not
    // tried again.
    const auto [entry, isNew] = m_Advances.try_emplace(i_Letter);
    if (isNew && load(i_Letter))
        entry->second = static_cast<float>(m_Face->glyph->advance.x) * c_EMS_PER_UNIT;
    return entry->second;
}

float Font::Kerning(char32_t i_Left, char32_t i_Right) const
{
    // Stays zero if FreeType reports no kerning. Unfitted values are not rounded to whole pixels,
    // which suits lengths that are scaled later.
    FT_Vector kerning{};
    FT_Get_Kerning(m_Face, FT_Get_Char_Index(m_Face, i_Left), FT_Get_Char_Index(m_Face, i_Right), FT_KERNING_UNFITTED,
                   &kerning);
    return static_cast<float>(kerning.x) * c_EMS_PER_UNIT;
}

const Font::Glyph& Font::GlyphOf(char32_t i_Letter)
{
    const auto [entry, isNew] = m_Glyphs.try_emplace(i_Letter);
    if (isNew)
        entry->second = render(i_Letter);
    return entry->second;
}

bool Font::load(char32_t i_Letter)
{
    // Without hinting the shape is not bent to the 80 pixel grid, and without bitmaps the slot
    // holds an outline to trace.
    return FT_Load_Char(m_Face, i_Letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

Font::Glyph Font::render(char32_t i_Letter)
{
    // A shallow copy: its points still belong to the slot, so it must be traced before the next
    // load, while changing its contour count leaves the slot alone.
    FT_Outline contours = load(i_Letter) ? m_Face->glyph->outline : FT_Outline();
    // The typeface's zero has a dot as its third contour, with which a small price reads as eights.
    if (i_Letter == '0' && contours.n_contours == 3)
        contours.n_contours = 2;
    const Outline outline = trace(contours);
    if (outline.IsEmpty())
        return {};

    constexpr float c_EM = c_PIXELS_PER_EM;
    // The margin is 0.25 * 80 = 20 pixels, the same that DistanceField takes, so the area matches
    // the bitmap exactly.
    const Rect bounds = outline.PixelBounds(c_SPREAD * c_EM);
    return {Atlas::Shared().Add(outline.DistanceField(c_SPREAD * c_EM)), {bounds.Min / c_EM, bounds.Size / c_EM}};
}

}  // namespace engine
