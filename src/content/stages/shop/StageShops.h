#pragma once

namespace content {

struct GameScene;

/// The HUD screen of each of the six stages, with its shop in the lowest 480 units.
void BuildStageShops(const GameScene& i_Scene);

}  // namespace content
