/*
 * Lays out text without painting it and checks the resulting marks: which letters remain, where
 * lines break and how large the letters are. LaidOut runs the shared layout and turns its marks
 * into a string; the tests then read positions, colours and sizes from that same layout, which
 * holds the last text only.
 */
#include "UiTest.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    /// The letters as they stand, with '|' between lines and '@' for an icon.
    std::u32string LaidOut(const std::string& i_Text)
    {
        m_Layout.Update(i_Text, m_Settings);
        std::u32string letters;
        const TextLayout::Mark* last = nullptr;
        for (const TextLayout::Mark& mark : m_Layout.Marks()) {
            // Marks carry no line number, so a drop in height is what tells a new line.
            if (last && mark.Position.y < last->Position.y)
                letters += '|';
            letters += mark.Icon ? '@' : mark.Letter;
            last = &mark;
        }
        return letters;
    }

    TextLayout m_Layout;
    TextLayout::Settings m_Settings{{{0, 0}, {200, 100}}, 40, anchor::c_CENTER, 1};
};

}  // namespace

TEST_F(TextTest, TagsAreReadAndAnythingMalformedIsShownAsItStands)
{
    // The stray byte and the cut-off three-byte character each become one question mark, so broken
    // text neither stops the layout nor loses what stands before it.
    const std::pair<const char*, const char32_t*> cases[] = {
        {"<sprite=icons/cash>∞ ×2", U"@∞ ×2"},
        {"1 < 2 <b>x</color>", U"1 < 2 <b>x</color>"},
        {"<color=nope>a<color=#FF0000", U"<color=nope>a<color=#FF0000"},
        {"a\xFF\xE2\x88", U"a??"},
        {"", U""},
        {"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e", U"abcde"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(LaidOut(text), shown) << text;
    // These read the last case of the table, so it must stay last. Closing the inner colour
    // returns to the red around it, and after the outer one no colour is left.
    EXPECT_EQ(m_Layout.Marks()[2].TagColor, Color::Hex(0x00FF00));
    EXPECT_EQ(m_Layout.Marks()[3].TagColor, Color::Hex(0xFF0000));
    EXPECT_FALSE(m_Layout.Marks()[4].TagColor);
}

TEST_F(TextTest, LinesBreakBetweenWordsAndStandAsAligned)
{
    m_Settings.Wraps = true;
    m_Settings.Alignment = anchor::c_TOP_RIGHT;
    // Spaces and the line feed stay at the end of the line they finish, and a word too wide for
    // the rectangle gets a line to itself.
    EXPECT_EQ(LaidOut("one two three\nunbreakablelongword x"), U"one two |three\n|unbreakablelongword |x");
    const TextLayout::Mark& endOfFirstLine = m_Layout.Marks()[6];
    // Mark 6 is the last letter of "two". Its right edge touches 200, so the space after it does
    // not count in the alignment. The advance is in units of the font size, hence times 40.
    EXPECT_THAT(endOfFirstLine.Position, IsAt(200 - endOfFirstLine.Advance * 40, 80));
}

TEST_F(TextTest, ShrinkingFillsTheRectangleButNeverGrows)
{
    m_Settings.ShrinksToFit = true;
    LaidOut("A label far too long");
    EXPECT_NEAR(m_Layout.Size().x, 200, 0.01f);
    const float onOneLine = m_Layout.FontSize();

    m_Settings.Wraps = true;
    LaidOut("A label far too long, and then some");
    // With wrapping allowed, even a longer text needs less shrinking, since it can use the height
    // as well.
    EXPECT_GT(m_Layout.FontSize(), onOneLine);
    EXPECT_LE(m_Layout.Size().y, 100);

    LaidOut("OK");
    EXPECT_EQ(m_Layout.FontSize(), 40);
}
