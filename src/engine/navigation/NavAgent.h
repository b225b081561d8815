#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Walker;

/// Walks its object over the `NavSurface`, facing the way it goes. Agents steer round each other, but one that is held
/// up or nearly there walks straight on, and one that has arrived is never pushed. Setting the object's position
/// teleports it. Disabling it forgets its destination.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// Heads for the nearest point that it can reach. The path is found at once and is never pending; repeating a
    /// destination costs nothing. Ignored unless the agent is live and there is a surface.
    void SetDestination(const Vec3& i_Destination);
    /// Metres along the path to that nearest point; 0 without a destination.
    float RemainingDistance() const;

    float m_Speed = 2.5f;  ///< Metres a second.
    float m_Acceleration = 14;
    float m_AngularSpeed = 540;  ///< Degrees a second.
    float m_Radius = 0.3f;       ///< The room that other agents give it.

private:
    void EnableHook() override;
    void DisableHook() override;

    std::unique_ptr<Walker> m_Walker;
};

}  // namespace engine
