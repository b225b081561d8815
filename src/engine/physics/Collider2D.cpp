#include "engine/physics/Collider2D.h"

#include "engine/physics/box2d/Fixture2D.h"
#include "engine/physics/box2d/Space2D.h"

namespace engine {

Collider2D::Collider2D(Vec2 i_Offset) : m_Offset(i_Offset), m_Fixture(std::make_unique<Fixture2D>(*this)) {}

Collider2D::~Collider2D() = default;

Space& Collider2D::space() const
{
    return Space2D::Get();
}

SceneObject* Collider2D::insert()
{
    return m_Fixture->Insert();
}

void Collider2D::follow()
{
    m_Fixture->Follow();
}

void Collider2D::remove()
{
    m_Fixture->Remove();
}

void Collider2D::findOverlaps()
{
    m_Fixture->FindOverlaps();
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
    return {{}, m_Radius * std::max(i_Scale.x, i_Scale.y)};
}

}  // namespace engine
