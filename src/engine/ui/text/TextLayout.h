#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

#include <span>

namespace engine {

/// A label's text, read for its tags, broken into lines and placed in a rectangle.
class TextLayout {
public:
    static constexpr float c_ICON_HEIGHT = 1.2f;  ///< In ems.

    struct Settings {
        Rect Area;  ///< A side without length sets no limit.
        float FontSize = 0;
        Vec2 Alignment;
        float LineSpacing = 0;
        bool Wraps = false;
        bool ShrinksToFit = false;

        bool operator==(const Settings&) const = default;
    };

    /// A letter or an icon.
    struct Mark {
        char32_t Letter = 0;
        SpritePtr Icon;
        std::optional<Color> TagColor;
        float Advance = 0;  ///< In ems.
        Vec2 Position;      ///< Of its left end, half-way up the capitals.
    };

    /// Does nothing when both are as the last time. Throws DataError for a sprite that does not exist.
    void Update(const std::string& i_Text, const Settings& i_Settings);

    std::span<const Mark> Marks() const { return m_Marks; }
    /// After shrinking.
    float FontSize() const { return m_FontSize; }
    Vec2 Size() const { return m_Extent * m_FontSize; }

private:
    struct Line {
        size_t First = 0;
        size_t End = 0;
        float Width = 0;  ///< In ems, without the blanks at its end.
    };

    void read(std::string_view i_Text);
    Line lineFrom(size_t i_First, float i_Limit) const;
    void breakLines();
    void shrink();
    void place();

    std::string m_Text;
    Settings m_Settings;
    std::vector<Mark> m_Marks;
    std::vector<Line> m_Lines;
    float m_FontSize = 0;
    Vec2 m_Extent;  ///< In ems.
};

}  // namespace engine
