/*
 * Adds what the machines have in common: two managers, and a canvas with the exit button beside
 * the stages. A hint component listens to the game's reset and level start, and shows a hand and a
 * note from the one until the other. The play-me bubble is built apart from these, on whichever
 * parent is passed in.
 */
#include "content/stages/MachineFlow.h"

#include "content/GameScene.h"
#include "content/kit/Kit.h"
#include "framework/core/flow/GameManagerBase.h"
#include "game/hall/phases/ExitButton.h"
#include "game/stages/machine/ArcadeMachinePlayMeController.h"
#include "game/stages/machine/ArcadeMachinePlayingIncomeController.h"
#include "game/stages/machine/MachineUpgradeManager.h"

using namespace engine;

namespace content {
namespace {

/// A reset leaves the stage empty until it is entered again, so this then shows the way out.
class ExitHint final : public Component {
public:
    Ref<SceneObject> m_Hint;

private:
    void EnableHook() override
    {
        // A hint left showing by an earlier reset must not come back when the area is enabled
        // again.
        hide();
        sdk::GameManagerBase::OnGameReset.Add(this, &ExitHint::show);
        sdk::GameManagerBase::OnLevelStarted.Add(this, &ExitHint::hide);
    }
    // Mirrors EnableHook, so that a disabled hint is not called and enabling it again does not
    // register it twice.
    void DisableHook() override
    {
        sdk::GameManagerBase::OnGameReset.Remove(this, &ExitHint::show);
        sdk::GameManagerBase::OnLevelStarted.Remove(this, &ExitHint::hide);
    }

    void show() { m_Hint->SetActive(true); }
    void hide() { m_Hint->SetActive(false); }
};

// Not on a screen: a reset hides them all.
void addExit(SceneObject* i_Stages)
{
    SceneObject* area = AddSafeArea(AddCanvas(i_Stages, "Exit", order::c_SCREENS + 1));
    AddIconButton(area, "Exit Button", TopRight(-90, -90, 130), eHue::Red, "icons/exit")->Owner()->Add<ExitButton>();

    // The component sits on the area and not on the hint: hiding its own object would disable it,
    // and it would drop the very events that bring the hint back.
    SceneObject* hint = area->Add<ExitHint>()->m_Hint = AddBox(area, "Exit Hint");
    AddHand(hint, "Hand", TopRight(-100, -120, 130));
    AddLabel(hint, "Note", Band(Bottom, 300, 150, 120), "Your lines are saved.\nHead back to the hall!",
             c_BODY.Sized(56));
    hint->SetActive(false);
}

}  // namespace

void BuildMachineFlow(const GameScene& i_Scene)
{
    i_Scene.Managers->AddChild("MachineUpgradeManager")->Add<MachineUpgradeManager>();
    i_Scene.Managers->AddChild("Playing Income")->Add<ArcadeMachinePlayingIncomeController>();
    addExit(i_Scene.Stages);
}

void AddPlayMeBubble(Node i_Parent)
{
    constexpr Vec2 c_SIZE{190, 160};
    SceneObject* bubble = i_Parent->AddChild("Play Me");
    bubble->Add<ArcadeMachinePlayMeController>();
    SceneObject* canvas = AddWorldCanvas(bubble, "Canvas", c_SIZE);
    FadeUnderCovers(canvas);
    // Raised by half its height, 160 / 2 = 80, so that the picture's lower edge, not its middle,
    // lies at the canvas's centre.
    const Node picture =
        Bob(AddImage(canvas, "Bubble", Middle(0, c_SIZE.y / 2, c_SIZE.x, c_SIZE.y), "ui/bubble"), {0, 10}, 0.5f);
    AddLabel(picture, "Label", Inset(24, 44, 24, 18), "PLAY\nME!", c_LABEL.Tinted(theme::c_PINK).Inked(c_CLEAR));
}

}  // namespace content
