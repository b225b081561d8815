#pragma once

#include "content/kit/Layout.h"
#include "engine/base/Color.h"

class FeverController;

namespace content {

/// A stage's fever controller, with its bar and effects on a canvas of its own.
FeverController* AddFeverMeter(Node i_Stage, engine::Color i_Accent);

}  // namespace content
