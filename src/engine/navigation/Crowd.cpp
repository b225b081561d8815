#include "engine/navigation/Crowd.h"

#include "engine/navigation/Walker.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Room to spare over the hall's customers, who stop coming at 1.2 times the most it wants (30), and so never pass 36:
/// Detour looks through every place in each step.
constexpr int c_MOST_AGENTS = 64;
constexpr float c_LARGEST_RADIUS = 0.6f;

/// Detour's defaults look further ahead than a room needs, and sample three times as many velocities.
dtObstacleAvoidanceParams indoors(dtObstacleAvoidanceParams i_Defaults)
{
    i_Defaults.horizTime = 1.2f;
    i_Defaults.velBias = 0.5f;
    i_Defaults.adaptiveDivs = 5;
    i_Defaults.adaptiveRings = 2;
    i_Defaults.adaptiveDepth = 2;
    return i_Defaults;
}

}  // namespace

void Crowd::Run(ePhase i_Phase)
{
    if (i_Phase == ePhase::Physics)
        ++m_DueSteps;
    if (i_Phase != ePhase::Navigation)
        return;
    const int steps = std::exchange(m_DueSteps, 0);
    if (!m_Mesh || m_Walkers.empty())
        return;
    for (int i = 0; i < steps; ++i)
        step();
    for (Walker* walker : m_Walkers)
        walker->Show();
}

void Crowd::SetGround(std::unique_ptr<NavMesh> i_Mesh, float i_Height)
{
    for (Walker* walker : m_Walkers)
        walker->Leave();
    m_Mesh = std::move(i_Mesh);
    m_Height = i_Height;
    m_Crowd.init(c_MOST_AGENTS, c_LARGEST_RADIUS, &m_Mesh->Detour());
    const dtObstacleAvoidanceParams avoidance = indoors(*m_Crowd.getObstacleAvoidanceParams(0));
    m_Crowd.setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Dismiss(Walker& io_Walker)
{
    io_Walker.Leave();
    std::erase(m_Walkers, &io_Walker);
}

void Crowd::step()
{
    for (Walker* walker : m_Walkers)
        walker->BeforeStep();
    m_Crowd.update(Time::c_STEP, nullptr);
    for (Walker* walker : m_Walkers)
        walker->AfterStep();
}

}  // namespace engine
