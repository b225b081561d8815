#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/model/Shape.h"

namespace engine {

/// One painted primitive of a model, in its place.
struct Piece {
    Shape Form;
    Mat4 Place{1};
    MaterialPtr Surface;
    Color Bottom;
    Color Top;
    Vec3 Finish{0};  ///< As in MeshVertex.
    float Tile = 0;  ///< The size of one repeat of the texture; 0 stretches it over the shape.
};

/// Merges pieces into one section for each material, sharing what vertices they can. Scenery wider than a few metres is
/// cut into a section for each patch of ground, so that most of it can be culled.
Mesh::Sections MergePieces(const std::vector<Piece>& i_Pieces);

}  // namespace engine
