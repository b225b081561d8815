#pragma once

#include "engine/scene/Component.h"
#include "framework/core/pool/PoolType.h"

/// Gives its object back to the pool a while after each hand-out, or as soon as this component alone is disabled.
class AutoReturnPoolElement final : public engine::Component {
public:
    ePoolType m_PoolType{};
    float m_Delay = 0;  ///< Seconds of game time.

private:
    void EnableHook() override;
    void DisableHook() override;

    void queueDelayed();

    bool m_IsReturn = false;
};
