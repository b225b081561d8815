#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content {

/// The corners of one logo's way, about the centre of its box.
using LogoLoop = std::vector<engine::Vec3>;

inline constexpr const char* k_LogoLoopsAsset = "config/LogoLoops.json";

/// Four tagged walls whose inner faces are that far from the parent.
void AddWalls(engine::SceneObject* i_Parent, engine::Vec2 i_HalfSize, bool i_AreTriggers);

/// The baked loop of each level. Throws DataError if the asset does not fit the logo table.
std::vector<LogoLoop> LoadLogoLoops();
/// Runs a PathCreator for that level in an otherwise empty run. Throws UsageError if the loop does not close.
LogoLoop BakeLogoLoop(engine::Runtime& io_Runtime, int i_Level);

}  // namespace content
