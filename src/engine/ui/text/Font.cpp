#include "engine/ui/text/Font.h"

#include "engine/base/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine {
namespace {

constexpr int c_PIXELS_PER_EM = 80;
constexpr float c_EMS_PER_UNIT = 1.f / (64 * c_PIXELS_PER_EM);

}  // namespace

Font::Font() : m_Library(nullptr, FT_Done_FreeType)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    m_Library.reset(library);
    if (!library || FT_New_Face(library, FONT_FILE, 0, &m_Face) != 0)
        throw StartError("The typeface " FONT_FILE " cannot be read: install the package fonts-dosis.");

    constexpr auto c_SPREAD_PIXELS = static_cast<FT_Int>(c_SPREAD * c_PIXELS_PER_EM);
    FT_Property_Set(library, "bsdf", "spread", &c_SPREAD_PIXELS);
    FT_Set_Pixel_Sizes(m_Face, 0, c_PIXELS_PER_EM);
    if (load('H'))
        m_CapHeight = static_cast<float>(m_Face->glyph->metrics.height) * c_EMS_PER_UNIT;
}

Font::~Font() = default;

float Font::Advance(char32_t i_Letter)
{
    const auto [entry, isNew] = m_Advances.try_emplace(i_Letter);
    if (isNew && load(i_Letter))
        entry->second = static_cast<float>(m_Face->glyph->advance.x) * c_EMS_PER_UNIT;
    return entry->second;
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
    return FT_Load_Char(m_Face, i_Letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

Font::Glyph Font::render(char32_t i_Letter)
{
    // A field made from the rendered letter comes several times faster than one from its outline.
    const FT_GlyphSlot slot = m_Face->glyph;
    if (!load(i_Letter) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    Bitmap field(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const uint8_t distance = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            field.At(x, y) = {distance, distance, distance, distance};
        }
    }
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - field.Height), size(field.Width, field.Height);
    return {Atlas::Shared().Add(field), {corner / float{c_PIXELS_PER_EM}, size / float{c_PIXELS_PER_EM}}};
}

}  // namespace engine
