/*
 * Builds labels and pictures, each as a component on a new box under the parent. The picture
 * builders go through AddImage and differ in sprite, tint, press handling and fill. Ribbons,
 * stickers and bars measure their own box first and derive insets and letter sizes from it, so the
 * box needs its size when they are built.
 */
#include "content/kit/Widgets.h"

namespace content {

using namespace engine;

namespace {

constexpr float c_OUTLINE_EMS = 0.1f;
constexpr float c_STICKER_TILT = 12;

/// Scales a sliced sprite's ends with its height, so that they stay round. Returns the scale.
float fitEnds(Image* io_Image)
{
    // A sprite 100 high in a box 50 high gets 0.5. It reads the sprite's height, so the image must
    // have a sprite.
    return io_Image->m_BorderScale = SizeOf(io_Image).y / io_Image->GetSprite()->Size().y;
}

Image* stoppingPresses(Image* io_Image)
{
    io_Image->SetAcceptsPointers(true);
    return io_Image;
}

}  // namespace

Text* AddLabel(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text, const TextStyle& i_Style)
{
    auto* label = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<Text>(i_Text, i_Style.Size, i_Style.Tint);
    label->m_Wraps = i_Style.Wraps;
    label->m_Alignment.x = i_Style.Side;
    // A clear ink, as c_BODY has, leaves the letters without outline and shadow.
    if (i_Style.Ink.a > 0) {
        label->SetOutline(i_Style.Ink, c_OUTLINE_EMS);
        label->SetShadow(i_Style.Ink);
    }
    return label;
}

Image* AddImage(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Sprite, Color i_Tint)
{
    return AddBox(i_Parent, std::move(i_Name), i_Box)
        ->Add<Image>(i_Sprite.empty() ? nullptr : Sprite::Load(i_Sprite), i_Tint);
}

Image* AddIcon(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Sprite, Color i_Tint)
{
    Image* icon = AddImage(i_Parent, std::move(i_Name), i_Box, i_Sprite, i_Tint);
    icon->m_PreserveAspect = true;
    return icon;
}

Image* AddPanel(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    return stoppingPresses(AddImage(i_Parent, std::move(i_Name), i_Box, "ui/panel"));
}

Image* AddWell(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    return AddImage(i_Parent, std::move(i_Name), i_Box, "ui/well");
}

Image* AddCard(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue)
{
    return AddImage(i_Parent, std::move(i_Name), i_Box, HueSprite("card", i_Hue));
}

Image* AddPill(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    Image* pill = AddImage(i_Parent, std::move(i_Name), i_Box, "ui/pill");
    fitEnds(pill);
    return pill;
}

Image* AddTray(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    return stoppingPresses(AddImage(i_Parent, std::move(i_Name), i_Box, "ui/tray"));
}

Text* AddRibbon(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text, eHue i_Hue)
{
    Image* ribbon = AddImage(i_Parent, "Ribbon", i_Box, HueSprite("ribbon", i_Hue));
    const float scale = fitEnds(ribbon);
    // Insets and letters are given for the sprite's own height and shrink with it: at a scale of
    // 0.5 the sides are inset 45 and the letters are 39.
    const Box face = Inset(90 * scale, 52 * scale, 90 * scale, 10 * scale);
    return AddLabel(ribbon, std::move(i_Name), face, i_Text, c_HEADING.Sized(78 * scale).Inked(HueInk(i_Hue)));
}

Image* AddSticker(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text)
{
    Image* seal = AddIcon(i_Parent, std::move(i_Name), i_Box, "ui/sticker");
    // The seal's width sets the rest: at 150 the text is inset 30 and its letters are 60. The text
    // is a child of the seal, so it tilts along.
    const float side = SizeOf(seal).x;
    seal->Owner()->SetLocalEuler({0, 0, c_STICKER_TILT});
    AddLabel(seal, "Sticker Text", Whole(side * 0.2f), i_Text, c_LABEL.Sized(side * 0.4f).Inked(HueInk(eHue::Red)));
    return seal;
}

Image* AddBar(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue, std::string i_FillName)
{
    Image* track = AddImage(i_Parent, std::move(i_Name), i_Box, "ui/bar_track");
    // The track's scale also sets the gap around the fill, 5 units at a scale of 0.5. The fill is
    // lower than the track, so it needs a fit of its own.
    Image* fill = AddImage(track, std::move(i_FillName), Whole(10 * fitEnds(track)), HueSprite("bar", i_Hue));
    fitEnds(fill);
    fill->m_Fill = eFill::FromLeft;
    fill->SetFillAmount(0);
    return fill;
}

Image* AddRing(Node i_Parent, std::string i_Name, const Box& i_Box, Color i_Tint)
{
    Image* disc = AddImage(i_Parent, "Ring Track", i_Box, "ui/pad_disc");
    // The ring fills the disc, which has the caller's box. Hiding the returned ring therefore
    // leaves the disc in view.
    Image* ring = AddImage(disc, std::move(i_Name), Whole(), "ui/ring", i_Tint);
    ring->m_Fill = eFill::Clockwise;
    return ring;
}

}  // namespace content
