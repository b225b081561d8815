#pragma once

#include "engine/base/Event.h"

namespace engine {

/// Carries the message of each exception that left a hook or a callback, once it is logged. Handlers must not throw.
inline StaticEvent<const std::string&> OnExceptionCaught;

}  // namespace engine
