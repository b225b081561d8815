/*
 * In the effects phase, advances all trails and then those particle systems that were playing when
 * the loop began.
 */
#include "engine/render/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"

namespace engine {

void Effects::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Effects)
        return;
    for (TrailRenderer* trail : Roster<TrailRenderer>::All())
        trail->Advance(Time::Delta());

    // A handler of OnStopped may enable or destroy any system.
    m_Playing.clear();
    std::ranges::copy_if(Roster<ParticleSystem>::All(), std::back_inserter(m_Playing), &ParticleSystem::IsPlaying);
    // Each reference is read only when its turn comes, so a system destroyed earlier in the loop
    // shows up as null.
    for (ParticleSystem* particles : m_Playing) {
        if (particles)
            Guarded([&] { particles->Advance(Time::Delta(), Time::UnscaledDelta()); });
    }
}

}  // namespace engine
