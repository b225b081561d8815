#pragma once

#include "content/kit/Layout.h"

namespace content {

/// Makes the box of an overlay object, such as a column of buttons, a cover: signs in the world fade out under it,
/// rather than show through its gaps half hidden.
void CoverSigns(Node i_Object);
/// Fades a world canvas out while any of its children lies under a cover, and in again once it is clear.
void FadeUnderCovers(Node i_Canvas);

}  // namespace content
