/*
 * Hands every caller the one lighting kept for the run.
 */
#include "engine/render/Lighting.h"

#include "engine/base/PerRun.h"

namespace engine {

static PerRun<Lighting> s_Current;

Lighting& Lighting::Current()
{
    return *s_Current;
}

}  // namespace engine
