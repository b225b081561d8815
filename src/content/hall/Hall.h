#pragma once

namespace content {

struct GameScene;

/// The hall with all that lives in it, its HUD and the boosts, and the switching between it and the machines.
void BuildHall(const GameScene& i_Scene);

}  // namespace content
