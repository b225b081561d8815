#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// A menu that leads to the haptics demo, the crash tests and the video test.
void BuildToolMenu(engine::SceneObject* i_Root);

}  // namespace content
