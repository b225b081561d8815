#pragma once

#include "driver/Driver.h"
#include "engine/scene/SceneObject.h"

#include <optional>

// What a player can see and do with a finger. Positions are pixels from the lower left.
namespace driver {

enum class eReach { Reachable, Hidden, OffScreen, Covered };

/// The middle of its rectangle, or else its position as the main camera sees it. None behind a camera or without one.
std::optional<engine::Vec2> ScreenPosition(const engine::SceneObject& i_Object);
/// Whether a press at its middle would land on it, inside it, or on the control that it is a part of.
eReach ReachOf(const engine::SceneObject& i_Object);
/// It is reachable, and the control there would act. False for null.
bool CanPress(const engine::SceneObject* i_Object);
/// All the buttons that can be pressed now, in hierarchy order.
std::vector<engine::SceneObject*> PressableButtons();

/// Presses for one frame and releases in the next.
void TapAt(Driver& io_Driver, engine::Vec2 i_Pixel);
/// Throws Failure unless it is reachable.
void Tap(Driver& io_Driver, const engine::SceneObject& i_Object);
/// Presses, moves in a straight line for that long, holds still for a while, and releases.
void Drag(Driver& io_Driver, engine::Vec2 i_From, engine::Vec2 i_To, float i_Seconds, float i_HoldSeconds = 0);

}  // namespace driver
