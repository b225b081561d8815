#pragma once

#include "engine/physics/ContactHooks.h"
#include "engine/scene/Component.h"

/// Relays the trigger on its object. The layer table alone decides what reaches it.
class TriggerListener final : public engine::Component, public engine::TriggerHooks {
public:
    engine::Event<> OnTriggerEntered;
    engine::Event<> OnTriggerExited;

private:
    void TriggerEnterHook(engine::Collider&) override { OnTriggerEntered(); }
    void TriggerExitHook(engine::Collider&) override { OnTriggerExited(); }
};
