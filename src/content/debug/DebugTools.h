#pragma once

namespace content {

struct GameScene;

/// Adds the debug panels and hands the debug settings their templates. Outside debug mode it builds nothing.
void BuildDebugTools(const GameScene& i_Scene);

}  // namespace content
