#pragma once

#include "engine/base/Event.h"

namespace platform {

/// Whether the internet can be reached.
class Reachability {
public:
    engine::Event<bool> OnStatusChanged;  ///< Carries IsOnline.

    virtual ~Reachability() = default;

    virtual bool IsOnline() const = 0;
};

}  // namespace platform
