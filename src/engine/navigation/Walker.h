#pragma once

#include "engine/physics/StepPose.h"

#include <optional>

struct dtCrowdAgent;

namespace engine {

class NavAgent;

/// An agent's place in the crowd. It finds its own paths, since Detour would take several steps over it, and decides
/// when to mind its neighbours.
class Walker {
public:
    explicit Walker(NavAgent& i_Agent) : m_Agent(i_Agent) {}

    void SetDestination(const Vec3& i_Destination);
    float RemainingDistance() const { return m_Remaining; }

    void BeforeStep();
    void AfterStep();
    void Show();
    /// Leaves the crowd and forgets the destination.
    void Leave();

private:
    /// Joins the crowd where the object stands, unless it is there already. False without a surface or a free place.
    bool settle();
    void findPath();
    void measure();
    void moveObject();
    void watchProgress();

    NavAgent& m_Agent;
    dtCrowdAgent* m_Member = nullptr;
    int m_Index = 0;
    StepPose m_Pose;
    std::optional<Vec3> m_Destination;
    float m_Remaining = 0;
    float m_Milestone = 0;    ///< The remaining distance when it last made headway,
    float m_HeldUpFor = 0;    ///< and the seconds since then.
    float m_HeedlessFor = 0;  ///< Seconds for which it still walks through the others.
};

}  // namespace engine
