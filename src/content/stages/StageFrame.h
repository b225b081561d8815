#pragma once

#include "engine/base/Color.h"

#include <array>
#include <string>

namespace engine {
class SceneObject;
}

class CameraSwitcher;
class FeverController;

namespace content {

struct GameScene;

/// The colours of a stage's backdrop.
struct StagePalette {
    engine::Color Top;     ///< Deep,
    engine::Color Bottom;  ///< and deep too: the line art needs the dark.
    engine::Color Accent;  ///< Bright. It tints the haze behind the art, the stars and the fever's sparks.
};

/// A square of the xy plane, which is shown as large as fits between the meters and the shop.
struct StageView {
    float HalfSide = 5;
    engine::Vec2 Centre{0, 0};
};

struct StageLook {
    std::string Name;  ///< As in the stage list: "Level 01".
    StagePalette Palette;
    std::array<StageView, 4> Views;  ///< For the camera's State1 to State4.
};

struct StageFrame {
    engine::SceneObject* Root = nullptr;      ///< Hidden until its machine is entered. Add the stage's Level to it.
    engine::SceneObject* MoveRoot = nullptr;  ///< The parent of the line art.
    CameraSwitcher* Camera = nullptr;
    FeverController* Fever = nullptr;
};

/// What every stage has round its art: a backdrop, an orthographic camera that looks along +z, and a fever meter. All
/// stages stand at the world's origin, since neither the hall nor another stage is active with one. The art lies at
/// z = 0 with sorting orders from -50 to 99.
StageFrame AddStageFrame(const GameScene& i_Scene, const StageLook& i_Look);

}  // namespace content
