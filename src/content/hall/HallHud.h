#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct GameScene;

/// The joystick, the flying gift, and "Screen_GlobalMap", into whose "Safe Area" the hall's buttons go.
void AddHallHud(const GameScene& i_Scene);
/// The two boost buttons on a canvas of their own, which is returned. They act on a stage, so show it in a machine.
engine::SceneObject* AddBoosts(engine::SceneObject* i_Parent);

}  // namespace content
