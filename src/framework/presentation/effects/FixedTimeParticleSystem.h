#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace MirvaneSDKSlim {

/// Advances a particle system in physics steps instead of frames.
class FixedTimeParticleSystem final : public engine::Component {
public:
    /// Starts again from time 0.
    void Play();
    /// The particles stay where they are.
    void Stop() { playing = false; }

    engine::Ref<engine::ParticleSystem> ps;

private:
    void PhysicsStepHook() override;

    bool playing = false;
};

}  // namespace MirvaneSDKSlim
