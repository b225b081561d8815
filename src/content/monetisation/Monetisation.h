#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct GameScene;

/// The ads manager with its network and overlays, the purchase manager, and the rate-us prompt.
void BuildMonetisationManagers(engine::SceneObject* i_Managers);
/// The hall's shop buttons, every screen that sells or gives, and what opens those by itself.
void BuildMonetisation(const GameScene& i_Scene);

}  // namespace content
