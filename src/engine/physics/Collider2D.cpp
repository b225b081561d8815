/*
 * Ties 2D colliders to the 2D space and gives their outlines at a scale, where the radius tells
 * circles from boxes.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/box2d/Fixture2D.h"
#include "engine/physics/box2d/Space2D.h"

namespace engine {

Collider2D::Collider2D(Vec2 i_Offset) : ColliderBase(std::make_unique<Fixture2D>(*this)), m_Offset(i_Offset) {}

Space& Collider2D::space() const
{
    return Space2D::Get();
}

void Collider2D::introduce(Component& i_Listener, eContact i_Contact)
{
    CallContactHook(i_Listener, i_Contact, *this);
}

Collider2D::Outline BoxCollider2D::measure(Vec2 i_Scale) const
{
    return {m_Size * i_Scale / 2.f, 0};
}

Collider2D::Outline CircleCollider2D::measure(Vec2 i_Scale) const
{
    // The larger scale keeps it round: radius 0.5 at {2, 3} gives 1.5.
    return {{}, m_Radius * std::max(i_Scale.x, i_Scale.y)};
}

}  // namespace engine
