#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// The HUD, with its touch area and counters, and beside it the collectable manager. Returns the HUD's canvas.
engine::SceneObject* BuildHud(engine::SceneObject* i_Parent);

}  // namespace content
