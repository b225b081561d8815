#pragma once

#include "content/kit/Layout.h"

namespace content {

/// The promotion window and the downloaded video, as "config/CrossPromotion.json" has them. Throws DataError.
void AddCrossPromotion(Node i_Parent);

}  // namespace content
