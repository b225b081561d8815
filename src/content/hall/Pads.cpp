#include "content/hall/Pads.h"

#include "content/hall/Building.h"
#include "content/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hall/pads/ActivatePanel.h"
#include "game/hall/pads/TriggerListener.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_PAD_METRES = 1.55f;
constexpr float c_MARK_UNITS = 200;
/// Over the rugs, under the blob shadows' top.
constexpr float c_MARK_HEIGHT = 0.045f;
constexpr int c_MARK_ORDER = -10;
/// From the pad, in the camera's axes: clear of the player on the screen, and nearer than the heads around it. Above
/// it, clear of the head of a player who stands on the far side of the pad.
constexpr Vec3 c_SIGN_BELOW{0, -1.15f, -3};
constexpr Vec3 c_SIGN_ABOVE{0, 2.1f, -2};
constexpr float c_SIGN_METRES_A_UNIT = 0.0066f;
constexpr float c_NEAR_RADIUS = 1.35f;
constexpr float c_NEAR_HEIGHT = 0.5f;
/// In the pad's axes, which turn with the camera; the player's body adds its radius all round. Seen from above and in
/// front, a player looks on a pad while they stand on it, and while their feet stand just in front of it, hidden by its
/// sign, with their head over the ring: the place that counts reaches to the ring's far edge and sides, and well
/// towards the camera.
constexpr Vec3 c_STEP_SIZE{0.9f, 1, 1.35f};
constexpr Vec3 c_STEP_CENTRE{0, 0.5f, -0.325f};

template <class T, class... Args>
TriggerListener* addTrigger(SceneObject* i_Pad, std::string i_Name, const Args&... i_Args)
{
    SceneObject* object = i_Pad->AddChild(std::move(i_Name));
    object->SetLayer(layer::c_PAD);
    object->Add<T>(i_Args...)->m_IsTrigger = true;
    return object->Add<TriggerListener>();
}

void addMark(ActivatePanel* io_Pad, const PadLook& i_Look)
{
    SceneObject* mark = io_Pad->m_Area = AddFloorMark(io_Pad->Owner(), "Area", c_PAD_METRES * i_Look.Scale);
    AddImage(mark, "Glow", Whole(-70), "effects/glow", i_Look.Tint.WithAlpha(0.45f));
    AddImage(mark, "Disc", Whole(6), "ui/circle", theme::c_NIGHT.WithAlpha(0.8f));
    AddImage(mark, "Rim", Whole(), "ui/ring", i_Look.Tint);
    Image* ring = io_Pad->m_FillImage = AddImage(mark, "Ring", Whole(-4), "ui/ring");
    ring->SetSharedMaterial(Material::Neon());
    ring->m_Fill = eFill::Clockwise;
    ring->SetFillAmount(0);
    if (!i_Look.FloorIcon.empty())
        Pulse(AddIcon(mark, "Icon", Middle(0, 0, 108), i_Look.FloorIcon), 1.1f, 0.8f);
}

void addPanel(ActivatePanel* io_Pad, const PadLook& i_Look, const CameraPlan& i_Camera)
{
    const Vec3 offset = i_Camera.Rotation() * (i_Look.IsSignAbove ? c_SIGN_ABOVE : c_SIGN_BELOW);
    SceneObject* sign = AddSign(io_Pad->Owner(), OnFloor(i_Look.At) + offset, i_Camera);
    Image* card = AddCard(sign, "Panel", Cell(140, 140), i_Look.Hue);
    card->m_BorderScale = 0.7f;
    io_Pad->m_Panel = card->Rectangle();
    io_Pad->m_Preview = AddIcon(card, "Preview", Left(70, 6, 112), i_Look.Preview);

    auto* details = AddBox(card, "Details", Inset(132, 0, 18, 0))->Add<CanvasGroup>();
    details->SetAlpha(0);
    io_Pad->m_CanvasGroup = details;
    const TextStyle style = c_LABEL.Inked(HueInk(i_Look.Hue));
    io_Pad->m_Label = AddLabel(details, "Label", Band(Middle, 28, 60), i_Look.Label, style.Sized(52));
    AddLabel(details, "Caption", Band(Middle, -22, 48), i_Look.Caption, style.Sized(38).Tinted(theme::c_YELLOW));
}

}  // namespace

SceneObject* AddSign(SceneObject* i_Parent, const Vec3& i_Position, const CameraPlan& i_Camera)
{
    SceneObject* sign = AddWorldCanvas(i_Parent, "Sign", Vec2(c_MARK_UNITS), c_SIGN_METRES_A_UNIT);
    FadeUnderCovers(sign);
    sign->SetPosition(i_Position);
    sign->SetRotation(i_Camera.Rotation());
    return sign;
}

SceneObject* AddFloorMark(SceneObject* i_Parent, std::string i_Name, float i_Metres)
{
    SceneObject* mark = AddWorldCanvas(i_Parent, std::move(i_Name), Vec2(c_MARK_UNITS), i_Metres / c_MARK_UNITS);
    mark->SetLocalPosition(c_UP * c_MARK_HEIGHT);
    mark->SetLocalEuler({90, 0, 0});
    mark->Get<Canvas>()->SetSortingOrder(c_MARK_ORDER);
    return mark;
}

void DressPad(ActivatePanel* io_Pad, const PadLook& i_Look, const CameraPlan& i_Camera)
{
    SceneObject* pad = io_Pad->Owner();
    pad->SetPosition(OnFloor(i_Look.At));
    pad->SetEulerAngles({0, i_Camera.Yaw, 0});
    io_Pad->m_ShowDetailedTriggerListener =
        addTrigger<SphereCollider>(pad, "Near Trigger", c_NEAR_RADIUS, c_UP * c_NEAR_HEIGHT);
    const Vec3 flat{i_Look.Scale, 1, i_Look.Scale};
    io_Pad->m_ActivateTriggerListener =
        addTrigger<BoxCollider>(pad, "Step Trigger", c_STEP_SIZE * flat, c_STEP_CENTRE * flat);
    addMark(io_Pad, i_Look);
    addPanel(io_Pad, i_Look, i_Camera);
}

}  // namespace content
