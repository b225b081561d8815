#pragma once

#include "content/kit/Layout.h"

namespace content {

/// Makes the box of an overlay object, such as a column of buttons, a cover: signs in the world fade out under it,
/// rather than show through its gaps half hidden.
void CoverSigns(Node i_Object);
/// Makes a character's face a cover, as the main camera sees it: signs in the world fade out while they stand before
/// its eyes or mouth, rather than hide it. They are the nodes named "Eyes" and "Mouth" of whichever look is shown.
void CoverSignsWithFace(Node i_Character);
/// Fades a world canvas out while any of its children lies under a cover, and in again once it is clear.
void FadeUnderCovers(Node i_Canvas);

}  // namespace content
