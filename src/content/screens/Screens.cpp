#include "content/screens/Screens.h"

#include "content/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shapes.h"
#include "game/stages/screens/Screen_EnterMachine.h"

using namespace engine;

namespace content {
namespace {

// The rim sprite's inner edge lies at this share of its half side; the rim grows with the hole so as to edge it.
constexpr float c_RING_INNER = 118.f / 128;
constexpr float c_RIM_REACH = (1 / c_RING_INNER - 1) / 2;
constexpr float c_GLOW_REACH = 0.35f;

/// A neon edge round the closing hole, so that the dark reads as a shutter rather than a blank screen.
void addRim(Node i_Hole)
{
    const auto around = [](float i_Reach) { return Box{Vec2(-i_Reach), Vec2(1 + i_Reach), {}, {}}; };
    AddImage(i_Hole, "Glow", around(c_GLOW_REACH), "effects/shockwave", theme::c_PINK.WithAlpha(0.55f));
    AddImage(i_Hole, "Rim", around(c_RIM_REACH), "effects/iris_rim", theme::c_CYAN);
}

void addIris(Node i_Screens)
{
    Screen_EnterMachine* screen =
        AddScreen<Screen_EnterMachine>(i_Screens, "Screen_EnterMachine", eBackdrop::None).Screen;
    screen->DefaultAnimateOnOpen = screen->DefaultAnimateOnClose = false;
    screen->Owner()->Add<Canvas>(eDrawSpace::Overlay, order::c_TRANSITION);

    Image* blocker = AddImage(screen->Owner()->FindChild("Canvas Group"), "Overlay", Whole(), {}, c_CLEAR);
    blocker->SetAcceptsPointers(true);
    screen->m_CanvasAlpha = blocker->Owner()->Add<CanvasGroup>();
    auto* mask = AddBox(blocker, "Circle", Cell(0, 0))->Add<InverseRoundMask>(theme::c_NIGHT);
    screen->m_Circle = mask->Rectangle();
    addRim(mask);
}

}  // namespace

void BuildScreens(Node i_Screens)
{
    AddLevelScreens(i_Screens);
    AddMachinePopUps(i_Screens);
    AddSettingsScreen(i_Screens);
    addIris(i_Screens);
}

}  // namespace content
