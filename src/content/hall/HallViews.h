#pragma once

#include "content/hall/HallLayout.h"

namespace engine {
class VirtualCamera;
}

namespace content {

struct GameScene;

/// Rigs the main camera, and adds "Hall Camera", which follows the player: "State1" from afar, and "State2" from close
/// by, for the way into a machine.
void AddHallCamera(const GameScene& i_Scene, const CameraPlan& i_Plan, engine::SceneObject* i_Player);
/// A view of that place, switched off. While it is on it outranks the hall's camera.
engine::VirtualCamera* AddGlanceView(engine::SceneObject* i_Parent, const CameraPlan& i_Plan, engine::Vec2 i_Place);

}  // namespace content
