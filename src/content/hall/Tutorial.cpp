/*
 * Builds the tutorial: four step objects under one manager, their hints on a screen canvas, and
 * guides that stand at pads in the hall. Steps, hints and guides live under different parents, so
 * hiding a step does not by itself hide what belongs to it. ShowAlong makes that link for the
 * hints and for the guides of the first two steps, while the last two steps receive their guides
 * through a field. Steps and guides are created switched off.
 */
#include "content/hall/Tutorial.h"

#include "content/GameScene.h"
#include "content/hall/HallViews.h"
#include "content/hall/Pads.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/Model.h"
#include "framework/core/input/InputManager.h"
#include "game/hall/tutorial/TutorialManager.h"
#include "game/hall/tutorial/TutorialSteps.h"

using namespace engine;

namespace content {
namespace {

/// Nearer than this, the player needs no arrow.
constexpr float c_ARRIVED = 1;
// Between the two distances the arrow shows alone: at 2 from the pad there is an arrow but no
// compass.
constexpr float c_COMPASS_FROM = 2.6f;
constexpr float c_COMPASS_RADIUS = 1.15f;

/// Shows an object elsewhere for as long as its own is shown. The steps stay awake in a machine; their hints must not.
class ShowAlong final : public Component {
public:
    // Switching the other object off at once keeps it hidden until the owner is first enabled. One
    // component carries one object, so a step with several takes several.
    explicit ShowAlong(SceneObject* i_Other) : m_Other(i_Other) { i_Other->SetActive(false); }

private:
    void EnableHook() override { m_Other->SetActive(true); }
    void DisableHook() override { m_Other->SetActive(false); }

    Ref<SceneObject> m_Other;
};

/// Leads the player to its object: an arrow hangs over it, and a compass at the player's feet points there.
class Guide final : public Component {
public:
    Ref<SceneObject> m_Player;
    Ref<SceneObject> m_Arrow;
    Ref<SceneObject> m_Compass;

private:
    void LateFrameHook() override
    {
        // The fourth column of the matrix is its translation, which gives the position at which
        // the player is drawn.
        const Vec3 feet = m_Player->DrawMatrix()[3];
        // Dropping the height makes the distances count along the floor. With the guide at (5, 0,
        // 1) and the feet at (2, 0, -3), the way is (3, 0, 4) and its length 5, so both arrow and
        // compass show.
        const Vec3 way = (Owner()->Position() - feet) * Vec3(1, 0, 1);
        m_Arrow->SetActive(glm::length(way) > c_ARRIVED);
        m_Compass->SetActive(glm::length(way) > c_COMPASS_FROM);
        // The compass is a child of the guide, which stays at the pad, so it has to be put beside
        // the player anew each time. In the example above it lands at (2.69, 0, -2.08).
        m_Compass->SetPosition(feet + Normalized(way) * c_COMPASS_RADIUS);
        m_Compass->SetRotation(LookRotation(way));
    }
};

// Hiding the owner also ends the subscription through DisableHook. Showing it again subscribes
// anew, and the next touch hides it again.
class HideAtFirstTouch final : public Component {
    void EnableHook() override { sdk::InputManager::OnInputDown.Add(this, &HideAtFirstTouch::onInputDown); }
    void DisableHook() override { sdk::InputManager::OnInputDown.Remove(this, &HideAtFirstTouch::onInputDown); }
    void onInputDown(Vec2) { Owner()->SetActive(false); }
};

// A short-lived helper: it holds plain pointers to scene objects, and what it builds stays in the
// scene after it is gone.
class TutorialBuilder {
public:
    TutorialBuilder(const GameScene& i_Scene, SceneObject* i_Player)
        : m_Steps(i_Scene.Managers->AddChild("TutorialManager")), m_Guides(i_Scene.Hall->AddChild("Tutorial Guides")),
          m_Hints(AddSafeArea(AddCanvas(i_Scene.Hall, "Tutorial Hints", order::c_SCREENS))), m_Player(i_Player)
    {
        m_Steps->Add<TutorialManager>();
    }

    template <class Step>
    Step* AddStep(std::string_view i_Icon, std::string_view i_Hint)
    {
        // The object is named after the step's class, so renaming the class renames the object.
        SceneObject* step = m_Steps->AddChild(TypeName(typeid(Step)));
        step->SetActive(false);
        const Node hint = PopIn(AddPill(m_Hints, "Hint", Bottom(0, 190, 900, 124)), 0.4f);
        CoverSigns(hint);
        Sway(AddIcon(hint, "Icon", Left(56, 14, 170), i_Icon));
        AddLabel(hint, "Text", Inset(156, 0, 44, 0), i_Hint, c_LABEL.Sized(56));
        // The hint hangs on the canvas, not under the step, and would stay on the screen without
        // this link.
        step->Add<ShowAlong>(hint);
        return step->Add<Step>();
    }

    // The pad is given in hall coordinates. The guide is returned switched off, and the caller has
    // to tie it to a step.
    SceneObject* AddGuide(Vec2 i_Pad) const
    {
        SceneObject* root = m_Guides->AddChild("Guide", OnFloor(i_Pad));
        root->SetActive(false);
        auto* guide = root->Add<Guide>();
        guide->m_Player = m_Player;
        guide->m_Arrow = AddModel(root, "items/arrow");
        guide->m_Arrow->Add<Animator>("hall/arrow");
        guide->m_Compass = root->AddChild("Compass");
        Bob(AddIcon(AddFloorMark(guide->m_Compass, "Mark", 0.8f), "Icon", Whole(), "icons/arrow_up"), {0, 60}, 0.4f);
        return root;
    }

    SceneObject* AddDragHint() const
    {
        SceneObject* hint = AddBox(m_Hints, "Drag Hint", Bottom(0, 520, 260));
        // The hint goes away at the first touch, even though its step goes on.
        hint->Add<HideAtFirstTouch>();
        AddIcon(hint, "Base", Whole(), "ui/joystick_base");
        const Node knob = Bob(AddIcon(hint, "Knob", Middle(0, -10, 120), "ui/joystick_knob"), {20, 100}, 0.7f);
        AddIcon(knob, "Hand", Middle(44, -74, 180), "icons/hand");
        AddLabel(hint, "Text", Bottom(0, -62, 600, 80), "DRAG TO MOVE", c_LABEL.Sized(60));
        return hint;
    }

private:
    SceneObject* m_Steps;
    SceneObject* m_Guides;
    SceneObject* m_Hints;
    SceneObject* m_Player;
};

}  // namespace

void AddTutorial(const GameScene& i_Scene, const HallLayout& i_Layout, SceneObject* i_Player)
{
    TutorialBuilder builder(i_Scene, i_Player);
    // The layout must list at least one unlock, and the first has to be machine 0, since the icon
    // and the words of the first step speak of it.
    const UnlockPlan& machine = i_Layout.Unlocks.front();

    SceneObject* unlock =
        builder.AddStep<UnlockFirstMachineStep>("icons/machine0", "Unlock your first machine")->Owner();
    unlock->Add<ShowAlong>(builder.AddGuide(machine.BuyPad));
    unlock->Add<ShowAlong>(builder.AddDragHint());

    SceneObject* play = builder.AddStep<PlayMachineStep>("icons/coupon", "Play it to win coupons")->Owner();
    // The first step leads to the pad where the machine is bought, this one to the pad where it is
    // played.
    play->Add<ShowAlong>(builder.AddGuide(machine.Pad));

    auto* convert = builder.AddStep<ConvertCouponsStep>("icons/cash", "Swap your coupons for cash");
    // Here the step itself gets the guide, so showing the step does not show the arrow by itself,
    // unlike in the two steps above.
    convert->m_ArrowRoot = builder.AddGuide(i_Layout.Converter.Pad);
    convert->m_Camera = AddGlanceView(i_Scene.Hall, i_Layout.Camera, i_Layout.Converter.Pad);

    auto* serve = builder.AddStep<ServeCustomersStep>("icons/token", "Sell tokens at the counter");
    serve->m_ArrowRoot = builder.AddGuide(i_Layout.Counter.Pad);
}

}  // namespace content
