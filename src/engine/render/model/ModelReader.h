#pragma once

#include "engine/render/model/Blueprint.h"

namespace engine {

/// Reads and checks a model, as docs/models.md describes it. Its meshes are left to be made when needed. Throws
/// DataError.
Blueprint ReadModel(std::string_view i_Model, const Repaint& i_Repaint);

}  // namespace engine
