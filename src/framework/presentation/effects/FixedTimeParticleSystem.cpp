/*
 * Play rewinds the particles and sets a flag; while it is set, each physics step simulates one
 * fixed step more.
 */
#include "framework/presentation/effects/FixedTimeParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace MirvaneSDKSlim {

using namespace engine;

void FixedTimeParticleSystem::Play()
{
    ps->Simulate(0, true);
    playing = true;
}

void FixedTimeParticleSystem::PhysicsStepHook()
{
    if (playing)
        ps->Simulate(Time::c_STEP);
}

}  // namespace MirvaneSDKSlim
