/*
 * Collects touches as they arrive and applies them in one go when a frame begins, so what the game
 * reads stays the same during the frame. Each accepted change updates the finger's state and is
 * also listed on its own.
 */
#include "engine/scene/Input.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

PerRun<std::vector<Touch>> s_Waiting;
PerRun<std::vector<Touch>> s_Changes;
PerRun<std::vector<Touch>> s_Touches;
PerRun<Vec2> s_PointerPosition;

void apply(Touch i_Change)
{
    // Only fingers still down match, so one that lifts and returns within a frame gets a second
    // entry.
    const auto held = std::ranges::find_if(
        *s_Touches, [&](const Touch& i_Touch) { return i_Touch.Finger == i_Change.Finger && Input::IsDown(i_Touch); });
    const bool isBeginning = i_Change.Phase == eTouchPhase::Began;
    // A beginning needs a finger that is up, and anything else one that is down.
    if (isBeginning != (held == s_Touches->end()))
        return;

    i_Change.Delta = isBeginning ? Vec2() : i_Change.Position - held->Position;
    s_Changes->push_back(i_Change);
    if (isBeginning) {
        s_Touches->push_back(i_Change);
        return;
    }
    held->Position = i_Change.Position;
    held->Delta += i_Change.Delta;
    // A new finger that moves in its first frame still shows as begun; only lifting replaces that.
    if (held->Phase != eTouchPhase::Began || !Input::IsDown(i_Change))
        held->Phase = i_Change.Phase;
}

}  // namespace

void Input::Push(const Touch& i_Touch)
{
    s_Waiting->push_back(i_Touch);
}

const std::vector<Touch>& Input::Touches()
{
    return *s_Touches;
}

const std::vector<Touch>& Input::Changes()
{
    return *s_Changes;
}

Vec2 Input::PointerPosition()
{
    return *s_PointerPosition;
}

bool Input::IsPointerDown()
{
    return std::ranges::any_of(*s_Touches, Input::IsDown);
}

bool Input::IsDown(const Touch& i_Touch)
{
    return i_Touch.Phase != eTouchPhase::Ended && i_Touch.Phase != eTouchPhase::Canceled;
}

void Input::cancelAll()
{
    // An end without a beginning is dropped, so a finger that has already lifted may be cancelled as well.
    std::vector<Touch> ends;
    // Each finger gets one end, at its latest place: held at x = 10 with a move to 30 waiting, it
    // is cancelled at 30.
    const auto endAt = [&ends](const Touch& i_Touch) {
        const auto known = std::ranges::find(ends, i_Touch.Finger, &Touch::Finger);
        (known == ends.end() ? ends.emplace_back() : *known) = {eTouchPhase::Canceled, i_Touch.Position,
                                                                i_Touch.Finger};
    };
    std::ranges::for_each(*s_Touches | std::views::filter(Input::IsDown), endAt);
    std::ranges::for_each(*s_Waiting, endAt);
    s_Waiting->insert(s_Waiting->end(), ends.begin(), ends.end());
}

void Input::beginFrame()
{
    // Lifted fingers stay for one frame and go here, before new changes are applied. The rest
    // start with no movement.
    std::erase_if(*s_Touches, std::not_fn(Input::IsDown));
    for (Touch& touch : *s_Touches)
        touch = {eTouchPhase::Stationary, touch.Position, touch.Finger};

    s_Changes->clear();
    std::ranges::for_each(*s_Waiting, apply);
    s_Waiting->clear();

    // Without any finger the pointer keeps its last place.
    if (!s_Touches->empty()) {
        const auto down = std::ranges::find_if(*s_Touches, Input::IsDown);
        s_PointerPosition = (down == s_Touches->end() ? s_Touches->back() : *down).Position;
    }
}

}  // namespace engine
