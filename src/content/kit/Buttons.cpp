/*
 * Builds button faces and toggles, and gives buttons their sounds and disabled look. A face works
 * out its border, lines and text from the height of its box, so callers choose a box and no font
 * size. DressButton ties a face to a button and adds the hidden component that picks the sound of
 * a press. SetPressSound and SetRefusal change that component, so they work on a button that has
 * been dressed before.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Caption.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/presentation/buttons/ImageToggle.h"

namespace content {

using namespace engine;

namespace {

/// The height at which a button's border has the size that it was drawn in.
constexpr float c_DRAWN_HEIGHT = 128;
// Reached at a height of 153.6; a taller face keeps this border.
constexpr float c_LARGEST_BORDER_SCALE = 1.2f;
constexpr float c_TALLEST_CAPTION = 108;

/// Sounds the press of a button, and lists what has come to stand on its face for the disabled look.
class ButtonDressing final : public Component {
public:
    explicit ButtonDressing(sdk::ExtendedButton* i_Button) : m_Button(i_Button), m_Refusal(AudioClip::Load("ui/denied"))
    {}

    /// Played instead of the interface's click, unless empty.
    AudioClip m_PressSound;
    /// When a press is turned down; by default while the button alone is off.
    std::function<bool()> m_IsRefused;

private:
    // Collecting here, not in DressButton, takes in images and texts put on the face after the
    // button was dressed. A button without a face keeps its lists as they are.
    void ValidateHook() override
    {
        m_Button->onDown.Add(this, &ButtonDressing::onDown);
        if (!m_Button->m_OriginalImage)
            return;
        m_Button->m_Images = m_Button->m_OriginalImage->Owner()->GetAllInChildren<Image>();
        m_Button->m_Texts = m_Button->m_OriginalImage->Owner()->GetAllInChildren<Text>();
    }

    // Refusal is tested first, so a custom rule can sound the denial even on a button that can be
    // pressed. A press that is neither refused nor possible, as on a fading screen, stays silent.
    void onDown()
    {
        if (sdk::SoundManager::IsInstanceNull())
            return;
        sdk::SoundManager* sound = sdk::SoundManager::Instance();
        if (isRefused())
            sound->PlaySFX(m_Refusal, 1);
        else if (m_Button->CanInteract())
            m_PressSound ? sound->PlaySFX(m_PressSound, 1) : sound->PlayUIClickSound();
    }

    /// Only while the screen around the button takes presses: a fading screen says nothing.
    bool isRefused() const
    {
        // Asked from the parent upwards, because the button has a CanvasGroup of its own that must
        // not count as its surroundings.
        if (!Surroundings::Of(m_Button->Owner()->Parent(), nullptr).IsInteractable)
            return false;
        // A custom rule replaces the default test and is not added to it.
        return m_IsRefused ? m_IsRefused() : !m_Button->Interactable();
    }

    Ref<sdk::ExtendedButton> m_Button;
    AudioClip m_Refusal;
};

void addLine(Image* i_Face, std::string i_Name, float i_Y, float i_Height, CaptionLook i_Look)
{
    const float height = std::min(i_Height, c_TALLEST_CAPTION);
    i_Look.Style = c_LABEL.Sized(height * 0.68f);
    AddCaption(i_Face, std::move(i_Name), Band(Middle, i_Y, height, 26 * i_Face->m_BorderScale), i_Look);
}

}  // namespace

Image* AddButtonFace(Node i_Parent, std::string i_Name, const Box& i_Box, const ButtonLook& i_Look)
{
    Image* face = AddImage(i_Parent, std::move(i_Name), i_Box, HueSprite("button", i_Look.Hue));
    // A face 64 high gets half the drawn border; one 180 high would get 1.41 and is held at 1.2.
    const float scale = face->m_BorderScale = std::min(SizeOf(face).y / c_DRAWN_HEIGHT, c_LARGEST_BORDER_SCALE);
    const float aboveLip = 9 * scale;
    const float room = SizeOf(face).y - 46 * scale;

    const CaptionLook label{.Icon = i_Look.Icon, .Text = i_Look.Label, .TextName = i_Look.LabelName};
    const CaptionLook price{
        .Icon = i_Look.PriceIcon, .Text = i_Look.Price, .IconName = "Price Icon", .TextName = i_Look.PriceName};
    const bool hasLabel = !i_Look.Label.empty() || !i_Look.Icon.empty();
    // The price's text decides: a price icon without text draws nothing, whereas an icon alone is
    // enough for the label line.
    const bool hasPrice = !i_Look.Price.empty();
    // Two lines move a quarter of the room up and down from the centre. For a face 180 high the
    // room is 124.8, so the lines are centred at 42 and -20.4, each 69.9 high; at 0.56 of the room
    // apiece, their boxes overlap a little. A single line takes the whole room at the centre.
    const float step = hasLabel && hasPrice ? room / 4 : 0;
    const float height = hasLabel && hasPrice ? room * 0.56f : room;
    if (hasLabel)
        addLine(face, "Label Line", aboveLip + step, height, label);
    if (hasPrice)
        addLine(face, "Price Line", aboveLip - step, height, price);
    return face;
}

Image* AddRoundFace(Node i_Parent, std::string i_Name, const Box& i_Box, eHue i_Hue, const Pictogram& i_Icon,
                    std::string_view i_Caption)
{
    Image* face = AddIcon(i_Parent, std::move(i_Name), i_Box, HueSprite("round", i_Hue));
    // The height sets every size: at 130 the icon is 85.8 across, and the caption's text is 35.1
    // in a box 156 wide, which is broader than the face.
    const float side = SizeOf(face).y;
    AddPictogram(face, "Icon", Middle(0, side * 0.05f, side * 0.66f), i_Icon);
    if (!i_Caption.empty())
        AddLabel(face, "Label", Bottom(0, side * 0.06f, side * 1.2f, side * 0.36f), i_Caption,
                 c_LABEL.Sized(side * 0.27f));
    return face;
}

// To be called once for a button, since each call adds another ButtonDressing. An existing
// CanvasGroup is kept.
void DressButton(sdk::ExtendedButton* io_Button, Image* i_Face)
{
    io_Button->m_CanvasGroup = io_Button->Owner()->GetOrAdd<CanvasGroup>();
    io_Button->Owner()->Add<ButtonDressing>(io_Button);
    // A bare button gets its sounds but no graphic or scaled part; a caller that wants one sets it
    // afterwards, as AddToggle does.
    if (!i_Face)
        return;
    io_Button->m_ScalerTransform = i_Face->Owner();
    io_Button->m_TargetGraphic = i_Face;
    io_Button->m_OriginalImage = i_Face;
    io_Button->MaterialOverride = Material::Flat();
}

void SetPressSound(sdk::ExtendedButton* io_Button, std::string_view i_Clip)
{
    io_Button->Get<ButtonDressing>()->m_PressSound = AudioClip::Load(i_Clip);
}

// An empty function brings back the default rule.
void SetRefusal(sdk::ExtendedButton* io_Button, std::function<bool()> i_IsRefused)
{
    io_Button->Get<ButtonDressing>()->m_IsRefused = std::move(i_IsRefused);
}

sdk::ImageToggle* AddImageToggle(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_OnSprite,
                                 std::string_view i_OffSprite)
{
    auto* toggle = AddBox(i_Parent, std::move(i_Name), i_Box)->Add<sdk::ImageToggle>();
    toggle->OnImage = AddIcon(toggle, "On", Whole(), i_OnSprite);
    toggle->OffImage = AddIcon(toggle, "Off", Whole(), i_OffSprite);
    // Both images have to be in place before the first state is set.
    toggle->Set(false);
    return toggle;
}

sdk::ToggleButton2* AddToggle(Node i_Parent, std::string i_Name, const Box& i_Box, std::string_view i_Icon,
                              std::string_view i_Title)
{
    Image* row = AddWell(i_Parent, std::move(i_Name), i_Box);
    AddIcon(row, "Icon", Left(80, 2, 104), i_Icon);
    AddLabel(row, "Title", Inset(156, 0, 250, 0), i_Title, c_LABEL.Left());
    // Covers the whole row and is added after the icon and title, so a tap on those counts as
    // well.
    auto* button = AddBareButton(row, "Toggle Button", Whole());
    const auto* lever = AddImageToggle(button, "Switch", Right(-126, 2, 200, 104), "ui/switch_on", "ui/switch_off");
    // Points at the switch alone, so the icon and title are not part of what the button scales.
    button->m_ScalerTransform = lever->Owner();
    return row->Owner()->Add<sdk::ToggleButton2>();
}

}  // namespace content
