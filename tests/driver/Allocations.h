#pragma once

#include <cstdint>

namespace driver {

/// How often this thread has called operator new. C libraries, the graphics driver among them, go round it.
int64_t AllocationCount();

}  // namespace driver
