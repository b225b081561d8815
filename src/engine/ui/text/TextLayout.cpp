/*
 * Turns a tagged UTF-8 string into placed marks in stages: read makes the marks, breakLines groups
 * them into lines, shrink may lower the font size, and place gives positions. Advances and line
 * widths stay in ems until place, so a new size or area needs no second reading of the text. Each
 * stage relies on the results of those before it, so their order in Update matters.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/scene/Services.h"
#include "engine/ui/text/Font.h"

#include <bit>

namespace engine {
namespace {

constexpr float c_TRACKING = 0.022f;  // ems between letters, which leave their outlines room
constexpr float c_SHRINK_STEP = 0.95f;
// Forty steps of 0.95 bring a size of 100 down to about 12.9; the final fit in shrink can go lower
// still.
constexpr int c_MOST_SHRINK_STEPS = 40;

/// Takes one letter off the front; a broken sequence gives a question mark.
char32_t takeLetter(std::string_view& io_Text)
{
    // The text must not be empty. The leading one bits of the first byte give the length of the
    // sequence: 0xC3 has two, so 0xC3 0xA9 yields 3 << 6 | 0x29 = 0xE9.
    const auto first = static_cast<uint8_t>(io_Text.front());
    io_Text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4)
        return '?';
    char32_t letter = first & (0x7F >> length);
    for (int i = 1; i < length; ++i, io_Text.remove_prefix(1)) {
        // The byte that breaks the sequence is not removed, so it starts the next letter: 0xC3
        // followed by 'A' reads as '?' and then 'A'.
        if (io_Text.empty() || (io_Text.front() & 0xC0) != 0x80)
            return '?';
        letter = letter << 6 | (io_Text.front() & 0x3F);
    }
    return letter;
}

/// What stands between the opening of a tag and its '>', if the text starts with that tag.
std::optional<std::string_view> tagValue(std::string_view i_Text, std::string_view i_Opening)
{
    // A tag that is never closed gives no value, so read takes it as ordinary letters.
    const size_t end = i_Text.starts_with(i_Opening) ? i_Text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    return i_Text.substr(i_Opening.size(), end - i_Opening.size());
}

}  // namespace

void TextLayout::Update(const std::string& i_Text, const Settings& i_Settings)
{
    if (i_Text == m_Text && i_Settings == m_Settings)
        return;
    m_Settings = i_Settings;
    if (i_Text != m_Text)
        read(m_Text = i_Text);
    // Starts again from the size asked for, since an earlier shrink may have left a smaller one.
    m_FontSize = m_Settings.FontSize;
    breakLines();
    if (m_Settings.ShrinksToFit)
        shrink();
    place();
}

void TextLayout::read(std::string_view i_Text)
{
    Font& font = Services::Get<Font>();
    std::vector<Color> colors;
    m_Marks.clear();
    while (!i_Text.empty()) {
        // Open colours form a stack, so closing an inner one brings back the outer. A closing tag
        // with none open is shown as text.
        if (const auto color = Color::Parse(tagValue(i_Text, "<color=").value_or(""))) {
            colors.push_back(*color);
        } else if (i_Text.starts_with("</color>") && !colors.empty()) {
            colors.pop_back();
        } else if (const auto name = tagValue(i_Text, "<sprite=")) {
            const SpritePtr icon = Sprite::Load(*name);
            // Keeps the icon's proportions: 64 by 32 at a height of 1.2 ems advances 2.4.
            m_Marks.push_back({.Icon = icon, .Advance = c_ICON_HEIGHT * icon->Size().x / icon->Size().y});
        } else {
            const char32_t letter = takeLetter(i_Text);
            // Kerning depends on both neighbours, so it is added to the left mark once the right
            // letter is known.
            if (!m_Marks.empty())
                m_Marks.back().Advance += font.Kerning(m_Marks.back().Letter, letter);
            m_Marks.push_back({.Letter = letter,
                               .TagColor = colors.empty() ? std::nullopt : std::optional(colors.back()),
                               .Advance = letter < ' ' ? 0 : font.Advance(letter) + c_TRACKING});
            // takeLetter has already removed its bytes; the cut after '>' below is for tags only.
            continue;
        }
        i_Text.remove_prefix(i_Text.find('>') + 1);
    }
}

// Takes at least one mark, so breakLines always moves on. With a limit of 3 and advances of 1, "ab
// cd" passes it at 'c' and returns to the state at the blank: End is 3 and Width is 2. A word with
// no blank before it on the line runs over the limit instead of being split.
TextLayout::Line TextLayout::lineFrom(size_t i_First, float i_Limit) const
{
    Line line{i_First, i_First};
    std::optional<Line> upToLastWord;
    for (float pen = 0; line.End < m_Marks.size();) {
        const Mark& mark = m_Marks[line.End++];
        pen += mark.Advance;
        if (mark.Letter == '\n')
            break;
        if (mark.Letter == ' ')
            upToLastWord = line;
        else if (pen > i_Limit && upToLastWord)
            return *upToLastWord;
        else
            line.Width = pen;
    }
    return line;
}

void TextLayout::breakLines()
{
    const float width = m_Settings.Area.Size.x;
    // The limit is in ems: a width of 200 at size 40 holds 5. It therefore grows as shrink lowers
    // the size.
    const float limit = m_Settings.Wraps && width > 0 ? width / m_FontSize : INFINITY;
    m_Lines.clear();
    m_Extent = {};
    for (size_t first = 0; first < m_Marks.size(); first = m_Lines.back().End) {
        // The count is taken before the new line is added, so three lines with a spacing of 1.2
        // are 1 + 2 * 1.2 = 3.4 ems high.
        m_Extent.y = 1 + static_cast<float>(m_Lines.size()) * m_Settings.LineSpacing;
        m_Extent.x = std::max(m_Extent.x, m_Lines.emplace_back(lineFrom(first, limit)).Width);
    }
}

void TextLayout::shrink()
{
    const auto largestThatFits = [&] {
        float size = m_FontSize;
        for (const int axis : {0, 1})
            if (m_Settings.Area.Size[axis] > 0 && m_Extent[axis] > 0)
                size = std::min(size, m_Settings.Area.Size[axis] / m_Extent[axis]);
        return size;
    };
    // Smaller letters wrap differently, so wrapped text is tried size by size.
    for (int i = 0; m_Settings.Wraps && i < c_MOST_SHRINK_STEPS && largestThatFits() < m_FontSize; ++i) {
        m_FontSize *= c_SHRINK_STEP;
        breakLines();
    }
    // Unwrapped lines do not depend on the size, so this one division fits them. For wrapped text
    // it takes up what the steps left over, such as a long word, and keeps the line breaks.
    m_FontSize = largestThatFits();
}

void TextLayout::place()
{
    const Rect& area = m_Settings.Area;
    // The middle of the first line, with y up. In an area from 0 to 100, one line of size 20 lies
    // at 90 for an alignment of 1 and at 10 for 0.
    float y = area.Min.y + (area.Size.y - Size().y) * m_Settings.Alignment.y + Size().y - m_FontSize / 2;
    for (const Line& line : m_Lines) {
        float x = area.Min.x + (area.Size.x - line.Width * m_FontSize) * m_Settings.Alignment.x;
        for (Mark& mark : std::span(m_Marks).subspan(line.First, line.End - line.First)) {
            mark.Position = {x, y};
            x += mark.Advance * m_FontSize;
        }
        y -= m_Settings.LineSpacing * m_FontSize;
    }
}

}  // namespace engine
