#pragma once

#include "content/hall/HallLayout.h"

namespace content {

struct GameScene;

/// The four steps, each with a hint on the screen and an arrow in the hall.
void AddTutorial(const GameScene& i_Scene, const HallLayout& i_Layout, engine::SceneObject* i_Player);

}  // namespace content
