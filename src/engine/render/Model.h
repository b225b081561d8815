#pragma once

#include "engine/render/model/Blueprint.h"

namespace engine {

class SceneObject;

/// Adds a model (see docs/models.md) as a child, named after its file, on the parent's layer; its named nodes become
/// the objects under that. "people/customer:punk" picks a look. Throws DataError.
SceneObject* AddModel(SceneObject* i_Parent, std::string_view i_Model, const Repaint& i_Repaint = {});

}  // namespace engine
