#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// A menu that leads to the haptics demo, the crash tests, the video test and the fever's tuning.
void BuildToolMenu(engine::SceneObject* i_Root);

}  // namespace content
