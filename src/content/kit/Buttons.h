#pragma once

#include "content/kit/Currency.h"
#include "content/kit/Widgets.h"
#include "framework/core/Sdk.h"
#include "framework/presentation/buttons/ExtendedButton.h"
#include "framework/presentation/buttons/ToggleButton.h"

#include <functional>

namespace content {

/// What stands on a button. All of it is optional.
struct ButtonLook {
    eHue Hue = eHue::Green;
    std::string_view Label;
    std::string_view Icon;   ///< Before the label.
    std::string_view Price;  ///< A second line, for which the button should be at least 180 high.
    std::string_view PriceIcon;
    std::string LabelName = "Label";
    std::string PriceName = "Price";
};

/// The picture of a button alone, for one that swaps looks.
engine::Image* AddButtonFace(Node i_Parent, std::string i_Name, const Box& i_Box, const ButtonLook& i_Look);
/// A round picture with an icon; a caption hangs over its lower edge.
engine::Image* AddRoundFace(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue, const Pictogram& i_Icon,
                            std::string_view i_Caption = {});

/// Gives the button its click sound and, if it has a face, makes that and all on it turn grey while it is off.
/// A press on it sounds "ui/denied", in place of the click, while the button alone is off.
void DressButton(sdk::ExtendedButton* io_Button, engine::Image* i_Face);
/// The sound of a press of a dressed button, in place of the click.
void SetPressSound(sdk::ExtendedButton* io_Button, std::string_view i_Clip);
/// When a press of a dressed button sounds "ui/denied", for a button that takes presses while it looks off.
void SetRefusal(sdk::ExtendedButton* io_Button, std::function<bool()> i_IsRefused);

/// A button without a picture: a tap area, or one that the caller fills. T is any ExtendedButton.
template <class T = sdk::ExtendedButton>
T* AddBareButton(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    T* button = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<T>();
    DressButton(button, nullptr);
    return button;
}

/// At least 110 high; 150 suits most. Its picture is the child "Face".
template <class T = sdk::ExtendedButton>
T* AddButton(Node i_Parent, std::string i_Name, const Box& i_Box, const ButtonLook& i_Look)
{
    T* button = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<T>();
    DressButton(button, AddButtonFace(button, "Face", Whole(), i_Look));
    return button;
}

/// Round; 130 across suits most.
template <class T = sdk::ExtendedButton>
T* AddIconButton(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue, std::string_view i_Icon,
                 std::string_view i_Caption = {})
{
    T* button = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<T>();
    DressButton(button, AddRoundFace(button, "Face", Whole(), i_Hue, i_Icon, i_Caption));
    return button;
}

/// Words alone, as for "No thanks" or a link. The label is the child "Label".
template <class T = sdk::ExtendedButton>
T* AddTextButton(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Text,
                 const TextStyle& i_Style = c_LABEL.Tinted(theme::c_LILAC))
{
    T* button = AddBareButton<T>(i_Parent, std::move(i_Name), i_Box);
    AddLabel(button, "Label", Whole(), i_Text, i_Style);
    return button;
}

/// Shows one of two sprites.
sdk::ImageToggle* AddImageToggle(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_OnSprite,
                                 std::string_view i_OffSprite);
/// A settings row, about 150 high: an icon, a title and a switch. All of it takes the tap.
sdk::ToggleButton2* AddToggle(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Icon,
                              std::string_view i_Title);

}  // namespace content
