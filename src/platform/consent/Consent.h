#pragma once

#include "engine/base/Action.h"

namespace platform {

/// Asks the player whether their data may be used for ads and analytics. The caller stores the answer.
class Consent {
public:
    virtual ~Consent() = default;

    /// The answer comes once, in a later frame, and is true for consent. The game runs on meanwhile.
    virtual void Ask(engine::Action<bool> i_OnAnswer) = 0;
};

}  // namespace platform
