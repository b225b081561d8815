/*
 * Finds where an object appears on the screen, tells whether a press there would reach it, and
 * sends the touches. ReachOf builds on ScreenPosition, and CanPress and Tap build on ReachOf, so
 * they agree on the same pixel. Each phase of a touch is followed by a frame, which lets the game
 * handle it before the next one arrives.
 */
#include "driver/Touching.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerRouter.h"

using namespace engine;

namespace driver {
namespace {

void touch(Driver& io_Driver, eTouchPhase i_Phase, Vec2 i_Pixel)
{
    Input::Push({i_Phase, i_Pixel});
    io_Driver.Frame();
}

}  // namespace

std::optional<Vec2> ScreenPosition(const SceneObject& i_Object)
{
    const auto* rectangle = i_Object.Get<RectTransform>();
    // For a rectangle this is its centre and not its origin, which may lie on an edge.
    const Vec3 middle = i_Object.TransformPoint({rectangle ? rectangle->LocalRect().Center() : Vec2(), 0});
    const auto* canvas = i_Object.GetInParents<Canvas>();
    if (canvas && canvas->Root()->RenderMode() != eDrawSpace::World)
        return canvas->WorldToScreen(middle);

    const Camera* camera = canvas ? canvas->WorldCamera() : Camera::Main();
    // Only a positive z lies in front of the camera. Without a camera the zero vector fails the
    // same test, so that also ends in no position.
    if (const Vec3 seen = camera ? camera->WorldToScreenPoint(middle) : c_ZERO; seen.z > 0)
        return seen;
    return std::nullopt;
}

// Judges by the middle alone: an object with covered edges and a free middle is reachable, and the
// reverse is covered.
eReach ReachOf(const SceneObject& i_Object)
{
    // An active object can still be hidden, for instance when its surroundings fade it to an alpha
    // of 0.
    const Surroundings around = Surroundings::Of(&i_Object, nullptr);
    if (!i_Object.IsActive() || !around.IsShown || around.Alpha <= 0)
        return eReach::Hidden;
    const auto pixel = ScreenPosition(i_Object);
    if (!pixel || !Rect{{}, Screen::Size()}.Contains(*pixel))
        return eReach::OffScreen;

    const SceneObject* pressed = PointerRouter::ObjectAt(*pixel);
    const Control* control = PointerRouter::ControlAt(*pixel);
    // The second case accepts a part of a control, such as a label whose button takes the press.
    const bool isHit =
        (pressed && pressed->IsWithin(&i_Object)) || (control && control == i_Object.GetInParents<Control>());
    return isHit ? eReach::Reachable : eReach::Covered;
}

bool CanPress(const SceneObject* i_Object)
{
    if (!i_Object || ReachOf(*i_Object) != eReach::Reachable)
        return false;
    // The position is there to be read, since ReachOf answers Reachable only after finding one.
    // Beyond being hit, the control must also accept input at the moment.
    const Control* control = PointerRouter::ControlAt(*ScreenPosition(*i_Object));
    return control && control->CanInteract();
}

std::vector<SceneObject*> PressableButtons()
{
    std::vector<SceneObject*> buttons;
    Scenes::ForEachObject(eSearch::ActiveOnly, [&](SceneObject& i_Object) {
        if (i_Object.Get<Button>() && CanPress(&i_Object))
            buttons.push_back(&i_Object);
    });
    return buttons;
}

void TapAt(Driver& io_Driver, Vec2 i_Pixel)
{
    Drag(io_Driver, i_Pixel, i_Pixel, 0);
}

// Throws with the reason instead of pressing when the object is out of reach, since the touch
// would land on something else or on nothing.
void Tap(Driver& io_Driver, const SceneObject& i_Object)
{
    switch (ReachOf(i_Object)) {
    case eReach::Reachable: return TapAt(io_Driver, *ScreenPosition(i_Object));
    case eReach::Hidden: throw Failure(i_Object.Path() + " is hidden");
    case eReach::OffScreen: throw Failure(i_Object.Path() + " is off the screen");
    case eReach::Covered:
        const SceneObject* cover = PointerRouter::ObjectAt(*ScreenPosition(i_Object));
        throw Failure(i_Object.Path() +
                      (cover ? " is out of reach: the press lands on " + cover->Path() : " takes no presses"));
    }
}

void Drag(Driver& io_Driver, Vec2 i_From, Vec2 i_To, float i_Seconds, float i_HoldSeconds)
{
    touch(io_Driver, eTouchPhase::Began, i_From);
    // Zero seconds give zero frames, so the loop is skipped and nothing is divided by 0; a tap is
    // then just the press and the lift.
    const float frames = std::round(i_Seconds / Driver::c_FRAME);
    for (float frame = 1; frame <= frames; ++frame)
        touch(io_Driver, eTouchPhase::Moved, Lerp(i_From, i_To, frame / frames));
    // The finger is still down here, so the hold takes place at the end of the drag.
    io_Driver.Wait(i_HoldSeconds);
    touch(io_Driver, eTouchPhase::Ended, i_To);
}

}  // namespace driver
