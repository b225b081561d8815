/*
 * Lays out a line of text, with an icon before it if one is given, and keeps the pair centred as
 * the text changes. Without an icon the label fills the box and its own style aligns it.
 */
#include "content/kit/Caption.h"

namespace content {

using namespace engine;

namespace {

constexpr float c_GAP_IN_ICONS = 0.12f;

/// Slides its rectangle right by half of the room that the label leaves unused.
class CaptionCentring final : public Widget {
public:
    explicit CaptionCentring(Text* i_Label) : m_Label(i_Label) {}

private:
    void LateFrameHook() override
    {
        // Skips the work while the text is the same, so a change of size alone does not centre
        // again. The stored text starts unset, so even an empty label is handled once.
        if (m_Centred == m_Label->GetText())
            return;
        m_Centred = m_Label->GetText();
        // A label 300 wide with text 200 wide moves by 50.
        Rectangle()->SetAnchoredPosition({(m_Label->Rectangle()->Size().x - m_Label->TextSize().x) / 2, 0});
    }

    Ref<Text> m_Label;
    std::optional<std::string> m_Centred;
};

}  // namespace

Text* AddCaption(Node i_Parent, std::string i_Name, const Box& i_Box, const CaptionLook& i_Look)
{
    SceneObject* caption = AddBox(i_Parent, std::move(i_Name), i_Box);
    if (i_Look.Icon.empty())
        return AddLabel(caption, i_Look.TextName, Whole(), i_Look.Text, i_Look.Style);

    // The icon is a square as high as the box: at 100 high, the label starts at 112.
    const float side = SizeOf(caption).y;
    SceneObject* pair = AddBox(caption, "Pair");
    AddIcon(pair, i_Look.IconName, Left(side / 2, 0, side), i_Look.Icon);
    const Box rest = Inset(side * (1 + c_GAP_IN_ICONS), 0, 0, 0);
    // Left alignment is forced because the centring counts on the unused room lying to the right
    // of the text.
    Text* label = AddLabel(pair, i_Look.TextName, rest, i_Look.Text, i_Look.Style.Left());
    pair->Add<CaptionCentring>(label);
    return label;
}

}  // namespace content
