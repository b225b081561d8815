#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class TextLayout;

/// A label in the game's font, sharp at any scale. Its text is UTF-8 and may hold line breaks,
/// `<color=#RRGGBB>...</color>` and `<sprite=icons/cash>`; any other tag is shown as it stands.
class Text final : public Graphic {
public:
    explicit Text(std::string_view i_Text = {}, float i_FontSize = 48, Color i_Color = c_WHITE);
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view i_Text) { m_Text = i_Text; }

    /// Canvas units to the em. Capitals are about 0.7 of it high.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float i_Size) { m_FontSize = i_Size; }

    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Color i_Color) { m_OutlineColor = i_Color; }
    /// Widths and offsets are in ems, so they follow the font size. An outline can be up to 0.18 wide.
    void SetOutline(Color i_Color, float i_Width = 0.09f);
    /// A copy of the letters and their outline behind them; a clear colour means none.
    void SetShadow(Color i_Color, Vec2 i_Offset = {0, -0.07f}, float i_Softness = 0);

    /// The room that the text takes as it is now wrapped and shrunk, without its outline.
    Vec2 TextSize() const;

    void Paint(const Brush& i_Brush) const override;

    Vec2 m_Alignment = anchor::c_CENTER;  ///< Where in the rectangle the text stands.
    bool m_Wraps = false;                 ///< Breaks lines between words at the rectangle's width.
    bool m_ShrinksToFit = true;           ///< Gets smaller where it would leave the rectangle.
    float m_LineSpacing = 1.15f;          ///< Ems from one line to the next.

private:
    const TextLayout& layout() const;

    std::string m_Text;
    float m_FontSize;
    Color m_OutlineColor = c_CLEAR;
    float m_OutlineWidth = 0;
    Color m_ShadowColor = c_CLEAR;
    Vec2 m_ShadowOffset;
    float m_ShadowSoftness = 0;
    std::unique_ptr<TextLayout> m_Layout;
};

/// A label over all else, under `i_Parent`. Its area is in pixels from the screen's upper left, and the text may
/// overflow it. A lower depth lies on top.
Text* AddOverlayLabel(SceneObject* i_Parent, const Rect& i_Area, int i_Depth = 0);

}  // namespace engine
