#pragma once

#include "engine/physics/Collider.h"

#include <span>

class dtNavMesh;

namespace engine {

/// Fills the mesh with one tile at height 0: the area (x and z) less the obstacles' footprints and the clearance.
/// Throws UsageError when nothing is left.
void Bake(const Rect& i_Area, std::span<const Volume> i_Obstacles, float i_Clearance, dtNavMesh& o_Mesh);

}  // namespace engine
