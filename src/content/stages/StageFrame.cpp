/*
 * Sets up what surrounds a stage's art: a hidden root, a camera rig with four states, a backdrop
 * and a fever meter. The caller passes a look and gets back a frame of pointers to go on building
 * with. Each view of the look becomes an orthographic virtual camera under one rig. The main
 * camera draws the backdrop behind the art, and a switcher on the shared stages object learns of
 * it if the stage's name is in the config's list.
 */
#include "content/stages/StageFrame.h"

#include "content/GameScene.h"
#include "content/kit/Kit.h"
#include "content/stages/FeverMeter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shapes.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/view/BackgroundSwitcher.h"
#include "game/stages/view/CameraSwitcher.h"

using namespace engine;

namespace content {
namespace {

// The room between the meters and the shop, in canvas units.
constexpr float c_ROOM_HALF_SIDE = 500;
// How far the middle of that room lies above the canvas's middle. The eye is lowered by it and the
// haze raised by it, so the two stay aligned.
constexpr float c_ROOM_RISE = 50;

constexpr float c_CAMERA_DISTANCE = 20;
constexpr float c_BLEND_SECONDS = 1.2f;
constexpr int c_BACKDROP_ORDER = -100;
constexpr int c_STAR_COUNT = 36;

CameraSwitcher* addCamera(SceneObject* i_Stage, const std::array<StageView, 4>& i_Views)
{
    SceneObject* rig = i_Stage->AddChild("Stage Camera");
    rig->Add<Animator>("camera_states");
    rig->Add<StateDrivenCamera>();
    for (int state = 1; const StageView& view : i_Views) {
        // A half side of 5 gives 5 / 500 = 0.01 metres to a canvas unit. The eye then drops by 50
        // * 0.01 = 0.5, which lifts the view's centre above the middle of the screen.
        const float metresAUnit = view.HalfSide / c_ROOM_HALF_SIDE;
        const Vec3 eye(view.Centre.x, view.Centre.y - c_ROOM_RISE * metresAUnit, -c_CAMERA_DISTANCE);
        // The lens takes half extents, hence the halved scale.
        const Vec2 halfView = theme::c_CANVAS * (metresAUnit / 2);
        auto* camera = rig->AddChild("State" + std::to_string(state++), eye)->Add<VirtualCamera>();
        camera->m_Lens = {.IsOrthographic = true, .OrthographicSize = halfView.y, .MinHalfWidth = halfView.x};
        camera->m_BlendSeconds = c_BLEND_SECONDS;
    }
    return rig->Add<CameraSwitcher>();
}

void addStars(Node i_Backdrop, Color i_Accent)
{
    SceneObject* field = AddTwinkles(i_Backdrop, Whole(10), c_STAR_COUNT);
    for (SceneObject* star : field->Children()) {
        star->Get<Image>()->SetColor(i_Accent.WithAlpha(0.4f));
        // Pinned to the anchor it already has, so the star shrinks to 55% in its place: one of 20
        // units becomes 11.
        Place(star, Pin{star->Get<RectTransform>()->AnchorMin()}(0, 0, SizeOf(star).x * 0.55f));
    }
}

CanvasGroup* addBackdrop(SceneObject* i_Stage, Camera* i_Camera, const StagePalette& i_Palette)
{
    SceneObject* backdrop = AddCanvas(i_Stage, "Backdrop", c_BACKDROP_ORDER);
    auto* canvas = backdrop->Get<Canvas>();
    canvas->SetRenderMode(eDrawSpace::Camera);
    canvas->SetWorldCamera(i_Camera);
    // The eye stands 20 in front of the art at z = 0, so a distance of 40 puts the backdrop 20
    // behind it.
    canvas->m_PlaneDistance = 2 * c_CAMERA_DISTANCE;

    AddBox(backdrop, "Sky", Whole(-8))->Add<GradientImage>(Gradient{{0, i_Palette.Bottom}, {1, i_Palette.Top}});
    AddIcon(backdrop, "Haze", Middle(0, c_ROOM_RISE, 1500), "effects/glow", i_Palette.Accent.WithAlpha(0.13f));
    addStars(backdrop, i_Palette.Accent);
    return backdrop->Add<CanvasGroup>();
}

/// A stage outside the stage list keeps its backdrop to itself.
void listBackdrop(SceneObject* i_Stages, const std::string& i_Name, CanvasGroup* i_Backdrop)
{
    const std::vector<std::string>& names = GameConfig::Instance()->Levels.Levels;
    const auto id = static_cast<size_t>(std::ranges::find(names, i_Name) - names.begin());
    // A name that is not found yields the end of the list, and so an index equal to its size.
    if (id == names.size())
        return;
    auto* switcher = i_Stages->GetOrAdd<BackgroundSwitcher>();
    // Both lists are as long as the stage list, so a stage's index fits whatever the order of
    // building. Resizing to the same length again keeps the entries that other stages have set.
    switcher->m_Backgrounds.resize(names.size());
    switcher->m_BackgroundCanvases.resize(names.size());
    switcher->m_Backgrounds[id] = i_Backdrop->Owner();
    switcher->m_BackgroundCanvases[id] = i_Backdrop;
}

}  // namespace

StageFrame AddStageFrame(const GameScene& i_Scene, const StageLook& i_Look)
{
    SceneObject* root = i_Scene.Stages->AddChild(i_Look.Name);
    // Switched off before anything is added, so that the stage stays out of sight while it is put
    // together.
    root->SetActive(false);
    listBackdrop(i_Scene.Stages, i_Look.Name, addBackdrop(root, i_Scene.MainCamera, i_Look.Palette));
    return {.Root = root,
            .MoveRoot = root->AddChild("Move Root"),
            .Camera = addCamera(root, i_Look.Views),
            .Fever = AddFeverMeter(root, i_Look.Palette.Accent)};
}

}  // namespace content
