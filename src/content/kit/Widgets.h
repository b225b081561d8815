#pragma once

#include "content/kit/Layout.h"
#include "content/kit/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

/// The text may hold `<sprite=icons/cash>` and `<color=#FFD23F>...</color>`.
engine::Text* AddLabel(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text,
                       const TextStyle& i_Style = c_LABEL);

/// Stretched over the box, nine-sliced if the sprite has a border. No sprite gives a plain colour.
engine::Image* AddImage(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Sprite,
                        engine::Color i_Tint = engine::c_WHITE);
/// Fitted into the box with its own proportions.
engine::Image* AddIcon(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Sprite,
                       engine::Color i_Tint = engine::c_WHITE);

/// The framed violet panel of a pop-up; keep its contents 60 from the edges. It stops presses.
engine::Image* AddPanel(Node i_Parent, std::string i_Name, const Box& i_Box);
/// A dark hollow in a panel or card.
engine::Image* AddWell(Node i_Parent, std::string i_Name, const Box& i_Box);
/// A raised tile for one offer or item.
engine::Image* AddCard(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue);
/// A dark capsule behind a short text.
engine::Image* AddPill(Node i_Parent, std::string i_Name, const Box& i_Box);
/// A shelf that rises from the screen's lower edge. It stops presses.
engine::Image* AddTray(Node i_Parent, std::string i_Name, const Box& i_Box);

/// A banner with folded tails, best about 170 high. Returns its label, which takes the name.
engine::Text* AddRibbon(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text,
                        eHue i_Hue = eHue::Pink);
/// A tilted red seal with a word or two on it: "BEST", "x2".
engine::Image* AddSticker(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text);

/// A track with a coloured fill, best 40 to 80 high. Returns the fill, named `i_FillName`, which starts empty.
engine::Image* AddBar(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue = eHue::Green,
                      std::string i_FillName = "Fill");
/// A ring that fills clockwise over a dark disc. Returns the ring, which takes the name and starts full.
engine::Image* AddRing(Node i_Parent, std::string i_Name, const Box& i_Box, engine::Color i_Tint = theme::c_GREEN);

}  // namespace content
