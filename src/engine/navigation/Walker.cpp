/*
 * Moves a scene object as a member of the Detour crowd. BeforeStep sets how the member treats its
 * neighbours, the crowd then steps, and AfterStep copies the result to the object and judges its
 * progress. That judgement feeds the next BeforeStep through m_Remaining and m_HeedlessFor.
 * Whatever needs the member goes through settle() first, which joins again if something else has
 * moved the object.
 */
#include "engine/navigation/Walker.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// In the agent's radii.
constexpr float c_SIGHT = 6;
constexpr float c_SHORTCUT_RANGE = 30;
// An agent of radius 0.5 stops minding its neighbours 1.5 from its goal, so a crowd round the goal
// cannot keep it out.
constexpr float c_FINAL_APPROACH = 3;

// An agent that gains less than the headway within its patience walks through the others for a while.
constexpr float c_HEADWAY = 0.3f;
constexpr float c_PATIENCE_SECONDS = 0.7f;
constexpr float c_HEEDLESS_SECONDS = 0.8f;

/// Metres a second. A shuffle that is slower leaves the heading alone.
constexpr float c_TURNING_SPEED = 0.4f;

dtCrowdAgentParams paramsOf(const NavAgent& i_Agent, bool i_IsHeedful, bool i_HasNeighbours)
{
    dtCrowdAgentParams params{};
    params.radius = i_Agent.m_Radius;
    params.height = 1;
    params.maxSpeed = i_Agent.m_Speed;
    params.maxAcceleration = i_Agent.m_Acceleration;
    // Range 0 stops the search for neighbours around it, so that they do not push it; heedful
    // agents still see it and give way.
    params.collisionQueryRange = i_IsHeedful ? c_SIGHT * i_Agent.m_Radius : 0;
    params.pathOptimizationRange = c_SHORTCUT_RANGE * i_Agent.m_Radius;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance depends on the neighbours found in the previous step; an agent without them keeps
    // the velocity it steers for.
    if (i_IsHeedful)
        params.updateFlags |= DT_CROWD_ANTICIPATE_TURNS | (i_HasNeighbours ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    return params;
}

std::span<const dtPolyRef> pathOf(const dtPathCorridor& i_Corridor)
{
    return {i_Corridor.getPath(), static_cast<size_t>(i_Corridor.getPathCount())};
}

}  // namespace

void Walker::SetDestination(const Vec3& i_Destination)
{
    // Repeating the same destination costs no new path. When settle() fails, the new destination
    // is not stored.
    if (!settle() || m_Destination == i_Destination)
        return;
    m_Destination = i_Destination;
    findPath();
}

void Walker::BeforeStep()
{
    if (!settle())
        return;
    // Detour pushes an agent only away from the neighbours that it sees itself.
    const bool isHeedful = m_Remaining > c_FINAL_APPROACH * m_Agent.m_Radius && m_HeedlessFor <= 0;
    // Without a destination m_Remaining is 0, which makes a standing agent heedless too.
    m_Member->params = paramsOf(m_Agent, isHeedful, m_Member->nneis > 0);
}

void Walker::AfterStep()
{
    if (!m_Member)
        return;
    if (glm::make_vec3(m_Member->vel) != c_ZERO) {
        moveObject();
        measure();
    }
    // Runs at a standstill as well, because a blocked agent must go on losing patience.
    watchProgress();
    m_Pose.Advance(*m_Agent.Owner());
}

void Walker::Show()
{
    if (m_Member)
        m_Pose.Show(*m_Agent.Owner());
}

void Walker::Leave()
{
    // The exchange lets Leave() be called twice, or before joining, without removing an agent that
    // is not there.
    if (std::exchange(m_Member, nullptr))
        Crowd::Get().Detour().removeAgent(m_Index);
    m_Agent.Owner()->ClearDrawPose();
    m_Destination.reset();
    m_Remaining = m_Milestone = m_HeldUpFor = m_HeedlessFor = 0;
}

bool Walker::settle()
{
    SceneObject& object = *m_Agent.Owner();
    if (m_Member && !m_Pose.IsDisplaced(object))
        return true;
    Crowd& crowd = Crowd::Get();
    if (!crowd.Mesh())
        return false;

    // Kept aside because Leave() clears it.
    const std::optional<Vec3> destination = m_Destination;
    Leave();
    const Vec3 start = crowd.Mesh()->Nearest(object.Position()).Position;
    const dtCrowdAgentParams params = paramsOf(m_Agent, false, false);
    m_Index = crowd.Detour().addAgent(&start.x, &params);
    // Detour answers -1 when the crowd is full; the walker then has neither a place nor a
    // destination.
    if (m_Index < 0)
        return false;

    m_Member = crowd.Detour().getEditableAgent(m_Index);
    moveObject();
    // Comes after moveObject(), so that the snap onto the floor does not count as a displacement.
    m_Pose.Reset(object);
    m_Destination = destination;
    if (m_Destination)
        findPath();
    return true;
}

// Needs both a member and a destination; settle() and SetDestination() see to that.
void Walker::findPath()
{
    NavMesh& mesh = *Crowd::Get().Mesh();
    dtPathCorridor& corridor = m_Member->corridor;
    const NavPoint start{corridor.getFirstPoly(), glm::make_vec3(m_Member->npos)};
    const NavPoint target = mesh.NearestReachable(*m_Destination, start.Polygon);
    const auto path = mesh.FindPath(start, target);
    corridor.setCorridor(&target.Position.x, path.data(), static_cast<int>(path.size()));
    // Target and state are set by hand along with the corridor, so the crowd follows this path and
    // requests none of its own.
    std::copy_n(&target.Position.x, 3, m_Member->targetPos);
    m_Member->targetRef = target.Polygon;
    m_Member->targetState = DT_CROWDAGENT_TARGET_VALID;

    // What the destination's own move adds or takes is neither headway nor a setback.
    const float before = m_Remaining;
    measure();
    // With a milestone of 10 and 9.8 remaining, a goal that is 5 further gives 15 and 14.8: the
    // 0.2 gained so far still counts.
    m_Milestone += m_Remaining - before;
}

void Walker::measure()
{
    const dtPathCorridor& corridor = m_Member->corridor;
    m_Remaining = Crowd::Get().Mesh()->Measure(glm::make_vec3(corridor.getPos()), glm::make_vec3(corridor.getTarget()),
                                               pathOf(corridor));
}

void Walker::moveObject()
{
    SceneObject& object = *m_Agent.Owner();
    object.SetPosition({m_Member->npos[0], Crowd::Get().Height(), m_Member->npos[2]});

    const Vec2 velocity{m_Member->vel[0], m_Member->vel[2]};
    if (glm::length(velocity) < c_TURNING_SPEED)
        return;
    const Vec3 forward = object.Forward();
    // Headings are measured from z towards x: 0 along +z and 90 along +x, for the object and its
    // velocity alike.
    const float heading = std::atan2(forward.x, forward.z) * c_RAD_TO_DEG;
    const float turn = DeltaAngle(heading, std::atan2(velocity.x, velocity.y) * c_RAD_TO_DEG);
    // At 360 degrees a second and a step of 0.02 seconds, this allows 7.2 degrees.
    const float furthest = m_Agent.m_AngularSpeed * Time::c_STEP;
    object.SetRotation(AngleAxis(heading + std::clamp(turn, -furthest, furthest), c_UP));
}

void Walker::watchProgress()
{
    m_HeedlessFor = std::max(m_HeedlessFor - Time::c_STEP, 0.f);
    m_HeldUpFor += Time::c_STEP;
    // From a milestone of 5, the distance must fall below 4.7 to count. The second test keeps
    // agents that have arrived or have no goal from growing impatient.
    if (m_Remaining < m_Milestone - c_HEADWAY || m_Remaining < c_HEADWAY) {
        m_Milestone = m_Remaining;
        m_HeldUpFor = 0;
    } else if (m_HeldUpFor > c_PATIENCE_SECONDS) {
        // m_HeldUpFor is not reset here, so this is renewed in each step until there is headway,
        // and only then do the 0.8 seconds run out.
        m_HeedlessFor = c_HEEDLESS_SECONDS;
    }
}

}  // namespace engine
