#pragma once

#include "content/kit/Layout.h"

namespace content {

/// The fever's debug panel: three rows of a title, a value and its two buttons, in a box of about 800 × 420.
engine::SceneObject* AddFeverDebug(Node i_Parent, const Box& i_Box);

}  // namespace content
