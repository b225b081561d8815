#pragma once

#include "engine/scene/SceneObject.h"

namespace driver {

/// By name or by the end of its path; an active match wins over an inactive one. Null when there is none.
engine::SceneObject* FindObject(std::string_view i_Name);
/// The same, but throws Failure when there is none.
engine::SceneObject& RequireObject(std::string_view i_Name);

/// Of the preferences and the poses of all active objects.
uint64_t StateHash();

}  // namespace driver
