/*
 * Paints a label as coats of distance-field letters. Text holds the settings and layout() hands
 * them to the TextLayout; Paint then goes over the resulting marks once for each coat, from back
 * to front: shadow, outline, face, and the icons last.
 */
#include "engine/ui/Text.h"

#include "engine/render/FlatBatch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

constexpr float c_WIDEST_OUTLINE = 0.18f;
// From ems to the field's own scale, on which c_SPREAD ems make 0.5.
constexpr float c_FIELD_PER_EM = 1 / (2 * Font::c_SPREAD);
constexpr float c_EDGE_PIXELS = 2;
constexpr int c_OVERLAY_LABEL_ORDER = 1'000'000;

/// One coat over all the letters. Outlines go on as a coat of their own, so that none covers its neighbour's face.
struct Coat {
    Color Paint;
    float Width = 0;
    float Softness = 0;
    Vec2 Offset;
    bool IsFace = false;
};

void paintLetters(const Graphic::Brush& i_Brush, const TextLayout& i_Layout, const Coat& i_Coat)
{
    Font& font = Services::Get<Font>();
    const float em = i_Layout.FontSize();
    // Lowers the letters by half a capital's height, so that they centre on the mark's position as
    // the icons do.
    const Vec2 toPen = i_Coat.Offset - Vec2(0, font.CapHeight() / 2);
    // The field's margin beyond this coat's reach would only cost pixels.
    const float unused =
        std::max(Font::c_SPREAD - i_Coat.Width - i_Coat.Softness - c_EDGE_PIXELS * i_Brush.PixelSize / em, 0.f);
    FlatVertex style{.IsDistanceField = 1,
                     .OutlineWidth = i_Coat.Width * c_FIELD_PER_EM,
                     .Softness = i_Coat.Softness * c_FIELD_PER_EM};
    for (const TextLayout::Mark& mark : i_Layout.Marks()) {
        if (mark.Letter <= ' ')
            continue;
        const Color tag = mark.TagColor.value_or(i_Coat.Paint.WithAlpha(1));
        // Only the face takes a tag's colour, but each coat takes its alpha: a coat of 0.8 under a
        // tag of 0.5 comes to 0.4.
        style.Tint = (i_Coat.IsFace ? tag : i_Coat.Paint).WithAlpha(i_Coat.Paint.a * tag.a);
        const auto& [field, area] = font.GlyphOf(mark.Letter);
        if (!field.Page)
            continue;
        // Uv counts in fractions of the glyph's area. With 0.1 em unused on an area 0.8 wide,
        // 0.125 of it goes on either side, and the quad is 0.6 wide.
        const Vec2 trim = unused / area.Size;
        i_Brush.Batch.AddRect({field.Page, field.Uv(trim), field.Uv(1.f - trim)},
                              {mark.Position + (area.Min + unused + toPen) * em, (area.Size - 2 * unused) * em}, style);
    }
}

void paintIcons(const Graphic::Brush& i_Brush, const TextLayout& i_Layout)
{
    FlatVertex style = i_Brush.Style;
    // White leaves the icons their own colours; only the label's alpha carries over.
    style.Tint = c_WHITE.WithAlpha(style.Tint.a);
    for (const TextLayout::Mark& mark : i_Layout.Marks()) {
        const Vec2 size = Vec2(mark.Advance, TextLayout::c_ICON_HEIGHT) * i_Layout.FontSize();
        if (mark.Icon)
            i_Brush.Batch.AddRect(mark.Icon->Region(), {mark.Position - Vec2(0, size.y / 2), size}, style);
    }
}

}  // namespace

Text::Text(std::string_view i_Text, float i_FontSize, Color i_Color)
    : m_Text(i_Text), m_FontSize(i_FontSize), m_Layout(std::make_unique<TextLayout>())
{
    SetColor(i_Color);
}

// Defined here because the unique_ptr needs the complete TextLayout to delete it, and the header
// only declares that type.
Text::~Text() = default;

void Text::SetOutline(Color i_Color, float i_Width)
{
    m_OutlineColor = i_Color;
    m_OutlineWidth = std::clamp(i_Width, 0.f, c_WIDEST_OUTLINE);
}

void Text::SetShadow(Color i_Color, Vec2 i_Offset, float i_Softness)
{
    m_ShadowColor = i_Color;
    m_ShadowOffset = i_Offset;
    m_ShadowSoftness = i_Softness;
}

Vec2 Text::TextSize() const
{
    return layout().Size();
}

void Text::Paint(const Brush& i_Brush) const
{
    const TextLayout& laidOut = layout();
    // What lies behind the face fades faster than it, or it would show through and darken it.
    const Color behind = c_WHITE.WithAlpha(i_Brush.Style.Tint.a * i_Brush.Style.Tint.a);
    // A tint alpha of 0.5 leaves 0.25 for the coats behind the face. The shadow takes the
    // outline's width too, so that it is as broad as the outlined letters.
    if (m_ShadowColor.a > 0)
        paintLetters(i_Brush, laidOut, {m_ShadowColor * behind, m_OutlineWidth, m_ShadowSoftness, m_ShadowOffset});
    if (m_OutlineColor.a > 0 && m_OutlineWidth > 0)
        paintLetters(i_Brush, laidOut, {m_OutlineColor * behind, m_OutlineWidth});
    paintLetters(i_Brush, laidOut, {.Paint = i_Brush.Style.Tint, .IsFace = true});
    paintIcons(i_Brush, laidOut);
}

const TextLayout& Text::layout() const
{
    // Passes the current settings on each call, so the public ones can be changed at any time
    // without telling the label.
    m_Layout->Update(m_Text,
                     {Rectangle()->LocalRect(), m_FontSize, m_Alignment, m_LineSpacing, m_Wraps, m_ShrinksToFit});
    return *m_Layout;
}

Text* AddOverlayLabel(SceneObject* i_Parent, const Rect& i_Area, int i_Depth)
{
    SceneObject* overlay = i_Parent->AddChild("Overlay");
    // Depth 3 gives 999,997, which lies under depth 0.
    overlay->Add<Canvas>(eDrawSpace::Overlay, c_OVERLAY_LABEL_ORDER - i_Depth);
    auto* label = overlay->AddChild("Label")->Add<Text>();
    // The area counts downwards from the top and anchored positions count upwards, so a y of 20
    // becomes -20.
    label->Rectangle()->Place(anchor::c_TOP_LEFT, {i_Area.Min.x, -i_Area.Min.y}, i_Area.Size, anchor::c_TOP_LEFT);
    label->m_Alignment = anchor::c_TOP_LEFT;
    label->m_ShrinksToFit = false;
    label->SetOutline(c_BLACK);
    return label;
}

}  // namespace engine
