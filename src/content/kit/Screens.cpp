/*
 * Builds the canvases, backdrops and pop-ups that screens stand on. DressScreen hides the root,
 * gives it a canvas if it has a backdrop, and lays a safe area over that backdrop; the caller
 * fills the area, often with AddPopup. The safe area also carries a component that narrows it each
 * frame in a wide window, which SpreadToSides takes off again.
 */
#include "content/kit/Screens.h"

#include "content/kit/Buttons.h"
#include "content/kit/Effects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/presentation/layout/SafeArea.h"
#include "framework/presentation/layout/ScreenFitters.h"

namespace content {

using namespace engine;

namespace {

constexpr Color c_DIMMER = theme::c_NIGHT.WithAlpha(0.8f);
/// Enough strips of skyline, to either side of the middle one, for a window three times as wide as high.
constexpr int c_SKYLINE_REPEATS = 3;

/// Keeps what a screen shows within an upright column in the middle of a window that is wider than that, so that
/// the counters, buttons and pop-ups stay round the stage as they are laid out to, not scattered to the far sides.
class UprightColumn final : public Component {
    static constexpr float c_WIDEST = 0.75f;  ///< Width for height: the widest upright window laid out for.

    void FrameHook() override
    {
        auto* rect = Get<RectTransform>();
        // Measured from the parent and the anchors, not from this rectangle's own width, which
        // already has the margins set below taken off and would upset the next frame's sum.
        const float span =
            Owner()->Parent()->Get<RectTransform>()->LocalRect().Size.x * (rect->AnchorMax().x - rect->AnchorMin().x);
        // In a window of 1920 by 1080 the column may be 810 wide, which leaves 555 at either side.
        // In one of 1080 by 1920 the limit of 1440 exceeds the span, so the margin is 0.
        const float side = std::max(0.f, span - rect->LocalRect().Size.y * c_WIDEST) / 2;
        if (rect->OffsetMin().x != side || rect->OffsetMax().x != -side)
            rect->SetOffsets({side, rect->OffsetMin().y}, {-side, rect->OffsetMax().y});
    }
};

class SoundOnEnable final : public Component {
public:
    explicit SoundOnEnable(std::string_view i_Clip) : m_Clip(AudioClip::Load(i_Clip)) {}

private:
    void EnableHook() override
    {
        // An object shown while there is no sound manager just stays silent.
        if (!sdk::SoundManager::IsInstanceNull())
            sdk::SoundManager::Instance()->PlaySFX(m_Clip, 1);
    }

    AudioClip m_Clip;
};

}  // namespace

Node PlayOnShow(Node i_Object, std::string_view i_Clip)
{
    i_Object->Add<SoundOnEnable>(i_Clip);
    return i_Object;
}

void MakeCanvas(Node i_Object, int i_Order)
{
    i_Object->Add<Canvas>(eDrawSpace::Overlay, i_Order);
    auto* scaler = i_Object->Add<CanvasScaler>(theme::c_CANVAS);
    scaler->m_LeastSize = theme::c_CANVAS;
    i_Object->Add<sdk::DynamicCanvasScaler>();
}

SceneObject* AddCanvas(Node i_Parent, std::string i_Name, int i_Order)
{
    SceneObject* canvas = i_Parent->AddChild(std::move(i_Name));
    MakeCanvas(canvas, i_Order);
    return canvas;
}

SceneObject* AddWorldCanvas(Node i_Parent, std::string i_Name, Vec2 i_Size, float i_MetresAUnit)
{
    SceneObject* canvas = AddBox(i_Parent, std::move(i_Name), Cell(i_Size.x, i_Size.y));
    canvas->Add<Canvas>(eDrawSpace::World);
    // The size is in canvas units and this scale turns them into metres: 200 units at 0.01 are 2
    // metres wide. Children are still laid out in units.
    canvas->SetLocalScale(Vec3(i_MetresAUnit));
    return canvas;
}

SceneObject* AddSafeArea(Node i_Parent)
{
    auto* area = AddBox(i_Parent, "Safe Area")->Add<sdk::SafeArea>();
    area->m_IsBannerOffset = true;
    area->Owner()->Add<UprightColumn>();
    return area->Owner();
}

void SpreadToSides(Node i_SafeArea)
{
    // Takes the object that AddSafeArea returned, once. Call it while building, before the
    // column's first frame, as removing the component does not itself undo margins already set.
    i_SafeArea->Get<UprightColumn>()->Destroy();
}

Image* AddDimmer(Node i_Parent, std::string i_Name)
{
    Image* dimmer = AddImage(i_Parent, std::move(i_Name), Whole(), {}, c_DIMMER);
    // Takes the touches itself, so that they do not reach what lies behind the screen.
    dimmer->SetAcceptsPointers(true);
    return dimmer;
}

Image* AddNightSky(Node i_Parent, std::string i_Name)
{
    Image* sky = AddImage(i_Parent, std::move(i_Name), Whole(), "ui/backdrop");
    sky->SetAcceptsPointers(true);
    // The bottom margin of 560 keeps the stars up in the sky, above the skyline.
    AddTwinkles(sky, Inset(20, 560, 20, 20), 28);
    const SpritePtr skyline = Sprite::Load("ui/skyline");
    const Vec2 strip = skyline->Size();
    // Seven strips side by side, the middle one centred. A box's position is that of its middle,
    // so half the height puts a strip's foot on the bottom edge.
    for (int i = -c_SKYLINE_REPEATS; i <= c_SKYLINE_REPEATS; ++i)
        AddImage(sky, "Skyline", Bottom(static_cast<float>(i) * strip.x, strip.y / 2, strip.x, strip.y), "ui/skyline");
    return sky;
}

SceneObject* DressScreen(Node i_Root, eBackdrop i_Backdrop)
{
    // Hidden before anything is added, so that what acts on being enabled, such as a pop-up's
    // spring and sound, waits until the screen is shown.
    i_Root->SetActive(false);
    if (i_Backdrop != eBackdrop::None)
        i_Root->Add<Canvas>(eDrawSpace::Overlay, order::c_POPUPS);
    auto* group = AddBox(i_Root, "Canvas Group")->Add<CanvasGroup>();
    if (i_Backdrop == eBackdrop::Dim)
        AddDimmer(group, "Screen");
    if (i_Backdrop == eBackdrop::Sky)
        AddNightSky(group, "Screen");
    // Added beside the backdrop, not round it, so the backdrop fills the whole window while the
    // contents keep to the area.
    return AddSafeArea(group);
}

SceneObject* AddPopup(Node i_Parent, const PopupLook& i_Look)
{
    const Node panel = PopIn(AddPanel(i_Parent, "Popup", Middle(0, -20, i_Look.Size.x, i_Look.Size.y)));
    PlayOnShow(panel, "ui/open");
    const bool hasClose = !i_Look.CloseName.empty();
    // The close button is 120 wide with its middle 30 inside the edge, so it reaches 90 into the
    // panel; the margin of 96 keeps the ribbon clear of it. On a panel 900 wide the ribbon is 708,
    // or 800 without the button.
    AddRibbon(panel, i_Look.TitleName, Band(Top, -22, 176, hasClose ? 96 : 50), i_Look.Title, i_Look.Hue);
    if (hasClose)
        SetPressSound(AddIconButton(panel, i_Look.CloseName, TopRight(-30, -26, 120), eHue::Red, "icons/close"),
                      "ui/close");
    return panel;
}

}  // namespace content
