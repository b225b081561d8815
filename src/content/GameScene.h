#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/Sdk.h"
#include "framework/core/pool/PoolType.h"

namespace engine {
class Camera;
}

namespace MirvaneSDKSlim {
class PoolManager;
class SoundManager;
}  // namespace MirvaneSDKSlim

namespace content {

/// What only the UI camera sees.
inline constexpr int c_UI_LAYER = 5;

/// The places in the game scene that its pieces are built into. Valid while the scene is being built, which is also
/// when no manager's `Instance` can be asked yet. The canvases' sorting orders are in kit/Theme.h.
struct GameScene {
    engine::SceneObject* Root = nullptr;
    engine::SceneObject* Managers = nullptr;  ///< Always active: for managers and controllers, one to a child.
    engine::SceneObject* Hall = nullptr;      ///< All that is hidden inside a machine.
    engine::SceneObject* Stages = nullptr;    ///< All that is hidden in the hall. A child of the level manager.
    engine::SceneObject* Hud = nullptr;       ///< The lowest canvas, which takes the touches that nothing else does.
    engine::SceneObject* Screens = nullptr;   ///< A canvas. Every screen below it can be opened by its class's name.

    engine::SceneObject* CameraRig = nullptr;  ///< Over "Gimbal", "Dolly" and the main camera, in that order.
    engine::Camera* MainCamera = nullptr;
    engine::Camera* UiCamera = nullptr;

    sdk::PoolManager* Pool = nullptr;
    sdk::SoundManager* Sound = nullptr;  ///< Its catalogue is the group "Sounds" of config/GameConfig.json.

    /// That many copies are made at the start, and more when they run out.
    void DefinePool(ePoolType i_Type, engine::Template i_Template, int i_InitialQuantity) const;
    /// The same for each of several templates, whose copies are handed out at random.
    void DefinePool(ePoolType i_Type, std::vector<engine::Template> i_Templates, int i_InitialQuantity) const;
};

/// What every other piece stands on: the managers, the cameras, the HUD, and the empty places above.
GameScene BuildFramework(engine::SceneObject* i_Root);

/// Registers the loading scene as number 0, and the game scene that it leads to.
void RegisterScenes();
/// Reads the settings that no singleton holds, so that a bad one is refused at once. Throws DataError.
void CheckSceneSettings();

}  // namespace content
