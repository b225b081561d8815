/*
 * Owns a Walker that does the work; enabling enlists it in the Crowd, and disabling dismisses it.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Walker.h"

namespace engine {

NavAgent::NavAgent() : m_Walker(std::make_unique<Walker>(*this)) {}

// Defined here because unique_ptr needs the complete Walker to delete it.
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(const Vec3& i_Destination)
{
    if (IsLive())
        m_Walker->SetDestination(i_Destination);
}

float NavAgent::RemainingDistance() const
{
    return m_Walker->RemainingDistance();
}

void NavAgent::EnableHook()
{
    Crowd::Get().Enlist(*m_Walker);
}

void NavAgent::DisableHook()
{
    Crowd::Get().Dismiss(*m_Walker);
}

}  // namespace engine
