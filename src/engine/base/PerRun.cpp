/*
 * Links each RunState into a list as it is constructed, for ResetAll to walk.
 */
#include "engine/base/PerRun.h"

namespace engine {
namespace {
constinit RunState* s_First = nullptr;
}

RunState::RunState() : m_Next(std::exchange(s_First, this)) {}

void RunState::ResetAll()
{
    for (RunState* state = s_First; state; state = state->m_Next)
        state->reset();
}

}  // namespace engine
