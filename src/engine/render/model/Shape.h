#pragma once

#include "engine/render/model/Geometry.h"

#include <functional>

namespace engine {

class Json;

/// Makes the geometry of a primitive whose measures have already been read and checked.
using Shape = std::function<Geometry()>;

/// Reads the `shape` of a model's node with its measures. Throws DataError.
Shape ReadShape(const Json& i_Node);
/// Whether the key is a measure of the node's shape.
bool IsShapeKey(const Json& i_Node, std::string_view i_Key);
/// A list of exactly `i_Count` numbers, padded with zeros.
Vec3 ReadVector(const Json& i_List, int i_Count = 3);

}  // namespace engine
