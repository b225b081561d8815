/*
 * Records a loop while physics runs: launch sends the body off at the level's angle, each
 * collision adds a point, and a contact near the start closes the loop and stores it.
 */
#include "game/stages/logos/PathCreator.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stages/logos/Level3.h"
#include "game/stages/logos/SplinePath.h"
#include "tools/helpers/xml/Clone.h"

using namespace engine;

namespace Project::Level3Namespace {

void PathCreator::reset()
{
    m_Points.clear();
    Owner()->SetPosition(m_InitialPosition);
    m_Body->SetVelocity({});
}

void PathCreator::launch()
{
    reset();
    const double angle = Level3::m_Parameters().Data.Data.at(m_Level).Angle();
    m_MoveDirection = Euler(0, 0, static_cast<float>(angle)) * c_RIGHT;
    // Local and world position agree only at the scene's top level, and stop treats the points as
    // world ones.
    m_Points.push_back(Owner()->LocalPosition());
}

void PathCreator::stop()
{
    // PhysicsStepHook rewrites the velocity from this direction, so clearing the velocity alone
    // would not hold the body.
    m_MoveDirection = c_ZERO;
    m_Body->SetVelocity({});
    m_Splines.at(m_Level)->SetWorldPoints(*ObjectExtensions::Clone<std::vector<Vec3>>(m_Points));
}

void PathCreator::PhysicsStepHook()
{
    m_Body->SetVelocity(m_Speed * m_MoveDirection);
}

void PathCreator::CollisionEnterHook(Collider2D& i_Other)
{
    const std::string& wall = i_Other.Tag();
    if (wall == "Right" || wall == "Left")
        m_MoveDirection.x = -m_MoveDirection.x;
    else if (wall == "Top" || wall == "Bottom")
        m_MoveDirection.y = -m_MoveDirection.y;

    const bool isBack = glm::distance(Owner()->Position(), m_InitialPosition) < m_StopDistance;
    // The exact start replaces the last contact, so the loop's ends meet.
    m_Points.push_back(isBack ? m_InitialPosition : Owner()->Position());
    if (isBack)
        stop();
}

}  // namespace Project::Level3Namespace
