/*
 * Turns the frame's touch changes into calls on controls. A new finger gets a Press with the
 * control under it; later changes of that finger go through move and end until it lifts, when the
 * Press is dropped. The hit test narrows from canvas to object to control: the highest canvas with
 * a hit wins, then its last hit object, then the nearest live control among that object and its
 * ancestors.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// At 160 dots an inch this makes 9.6 pixels.
constexpr float c_DRAG_THRESHOLD_INCHES = 0.06f;

/// Ascends in the order that canvases are drawn.
auto heightOf(const Canvas& i_Canvas)
{
    const Camera* camera = i_Canvas.WorldCamera();
    const float distance = camera ? camera->WorldToViewportPoint(i_Canvas.Owner()->Position()).z : 0;
    // A canvas without a camera gets infinite depth and so lies above those that have one. The
    // distance is negated to let the nearer canvas win, and the instance id settles full ties.
    return std::tuple(camera ? camera->m_Depth : INFINITY, i_Canvas.SortingOrder(), -distance, i_Canvas.InstanceId());
}

Control* liveControl(const SceneObject& i_Object)
{
    auto* control = i_Object.Get<Control>();
    return control && control->IsLive() ? control : nullptr;
}

bool stopsPress(const SceneObject& i_Object, Vec2 i_Pixel, const Camera* i_Camera)
{
    const auto* graphic = i_Object.Get<Graphic>();
    if (!liveControl(i_Object) && !(graphic && graphic->IsLive() && graphic->AcceptsPointers()))
        return false;
    const auto* rectangle = i_Object.Get<RectTransform>();
    const auto local = rectangle->ScreenToLocal(i_Pixel, i_Camera);
    return local && rectangle->LocalRect().Contains(*local);
}

SceneObject* topmostOn(const Canvas& i_Canvas, Vec2 i_Pixel)
{
    const Camera* camera = i_Canvas.WorldCamera();
    SceneObject* topmost = nullptr;
    WalkCanvas(i_Canvas, [&](SceneObject& i_Object, const Surroundings& i_Around) {
        if (!i_Around.BlocksPointers || (i_Around.Clip && !i_Around.Clip->Contains(i_Pixel)))
            return false;
        // Later hits replace earlier ones, so the walk has to go on to its end.
        if (stopsPress(i_Object, i_Pixel, camera))
            topmost = &i_Object;
        return true;
    });
    return topmost;
}

Control* nearestControl(const SceneObject* i_From, bool i_MustTakeOverDrags = false)
{
    // Starts with the object itself and climbs, so a press on a button's label reaches the button.
    for (; i_From; i_From = i_From->Parent())
        if (Control* control = liveControl(*i_From); control && (!i_MustTakeOverDrags || control->TakesOverDrags()))
            return control;
    return nullptr;
}

void tell(Control* i_Control, void (Control::*i_Handler)(const PointerEvent&), const PointerEvent& i_Event)
{
    if (i_Control)
        Guarded([&] { (i_Control->*i_Handler)(i_Event); });
}

}  // namespace

SceneObject* PointerRouter::ObjectAt(Vec2 i_Pixel)
{
    const Canvas* best = nullptr;
    SceneObject* topmost = nullptr;
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        const bool isUnseen = canvas->Space() == eDrawSpace::World && !canvas->WorldCamera();
        // Only a hit sets `best`, so a higher canvas with nothing under the pixel lets the press
        // through to a lower one.
        if (isUnseen || (best && heightOf(*canvas) < heightOf(*best)))
            continue;
        if (SceneObject* found = topmostOn(*canvas, i_Pixel)) {
            best = canvas;
            topmost = found;
        }
    }
    return topmost;
}

Control* PointerRouter::ControlAt(Vec2 i_Pixel)
{
    return nearestControl(ObjectAt(i_Pixel));
}

void PointerRouter::Run(ePhase i_Phase)
{
    if (i_Phase == ePhase::Pointers || i_Phase == ePhase::Effects)
        std::ranges::for_each(Roster<Canvas>::All(), &Canvas::Fit);
    if (i_Phase != ePhase::Pointers)
        return;

    for (const Touch& touch : Input::Changes()) {
        if (touch.Phase == eTouchPhase::Began) {
            begin(touch.Finger, touch.Position);
            continue;
        }
        const auto press =
            std::ranges::find(m_Presses, touch.Finger, [](const Press& i_Press) { return i_Press.Event.Finger; });
        if (press == m_Presses.end())
            continue;
        press->Event.Position = touch.Position;
        press->Event.Delta = touch.Delta;
        // Comes before the release, so that the last bit of way still reaches OnDrag ahead of
        // OnPointerUp.
        if (touch.Delta != Vec2())
            move(*press);
        if (!Input::IsDown(touch)) {
            end(*press, touch.Phase == eTouchPhase::Canceled);
            m_Presses.erase(press);
        }
    }
}

void PointerRouter::begin(int i_Finger, Vec2 i_Pixel)
{
    Press& press = m_Presses.emplace_back(Press{{i_Finger, i_Pixel, i_Pixel}, ControlAt(i_Pixel)});
    press.IsRefused = press.Target && !Surroundings::Of(press.Target->Owner(), nullptr).IsInteractable;
    tell(press.Target, &Control::OnPointerDown, press.Event);
}

void PointerRouter::move(Press& io_Press)
{
    const PointerEvent& event = io_Press.Event;
    if (!io_Press.Target)
        return;
    if (!io_Press.IsDragging) {
        // Measured straight from the press point, not along the way. Once a drag has begun, coming
        // back to that point doesn't end it.
        if (glm::distance(event.Position, event.PressPosition) < c_DRAG_THRESHOLD_INCHES * Screen::Dpi())
            return;
        io_Press.IsDragging = true;
        // The search starts at the target itself, so a target that takes over drags keeps the
        // press. Otherwise the old target gets OnPointerUp without a click, and the new one gets
        // OnPointerDown before its OnBeginDrag.
        if (const Ref<Control> taker = nearestControl(io_Press.Target->Owner(), true);
            taker && taker != io_Press.Target) {
            tell(std::exchange(io_Press.Target, taker), &Control::OnPointerUp, event);
            tell(taker, &Control::OnPointerDown, event);
        }
        tell(io_Press.Target, &Control::OnBeginDrag, event);
    }
    tell(io_Press.Target, &Control::OnDrag, event);
}

// A canceled touch still brings OnPointerUp and, after a drag, OnEndDrag, so that the control can
// leave its pressed state. A drag by itself doesn't rule out a click.
void PointerRouter::end(const Press& i_Press, bool i_IsCanceled)
{
    // Decided first, since the release may move or resize the control.
    const bool isClick =
        !i_IsCanceled && i_Press.Target && !i_Press.IsRefused && ControlAt(i_Press.Event.Position) == i_Press.Target;
    tell(i_Press.Target, &Control::OnPointerUp, i_Press.Event);
    if (isClick)
        tell(i_Press.Target, &Control::OnPointerClick, i_Press.Event);
    if (i_Press.IsDragging)
        tell(i_Press.Target, &Control::OnEndDrag, i_Press.Event);
}

}  // namespace engine
