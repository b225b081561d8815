#include "content/screens/Screens.h"

#include "content/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shapes.h"
#include "game/stages/screens/Screen_EnterMachine.h"

using namespace engine;

namespace content {
namespace {

void addIris(Node i_Screens)
{
    Screen_EnterMachine* screen =
        AddScreen<Screen_EnterMachine>(i_Screens, "Screen_EnterMachine", eBackdrop::None).Screen;
    screen->DefaultAnimateOnOpen = screen->DefaultAnimateOnClose = false;
    screen->Owner()->Add<Canvas>(eDrawSpace::Overlay, order::c_TRANSITION);

    Image* blocker = AddImage(screen->Owner()->FindChild("Canvas Group"), "Overlay", Whole(), {}, c_CLEAR);
    blocker->SetAcceptsPointers(true);
    screen->m_CanvasAlpha = blocker->Owner()->Add<CanvasGroup>();
    screen->m_Circle = AddBox(blocker, "Circle", Cell(0, 0))->Add<InverseRoundMask>()->Rectangle();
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
