/*
 * Gives each 2D collider one Box2D body with one fixture and keeps it in line with the scene.
 * `Insert` makes the body, `Follow` sets its pose and shape, and `Remove` destroys it. A driving
 * fixture also passes its velocity in before the step and carries the movement back to the object
 * afterwards.
 */
#include "engine/physics/box2d/Fixture2D.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/box2d/Space2D.h"
#include "engine/scene/SceneObject.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

b2Vec2 toBox2D(Vec2 i_Vector)
{
    return {i_Vector.x, i_Vector.y};
}

Vec2 fromBox2D(b2Vec2 i_Vector)
{
    return {i_Vector.x, i_Vector.y};
}

struct OverlapSearch final : b2QueryCallback {
    explicit OverlapSearch(b2Fixture& i_Own) : Own(i_Own) {}

    bool ReportFixture(b2Fixture* i_Other) override
    {
        Collider2D& own = Fixture2D::ColliderOf(Own);
        Collider2D& other = Fixture2D::ColliderOf(*i_Other);
        // The query compares bounding boxes only, so the exact shapes are tested here. It also
        // finds the fixture itself, which `MayTrigger` rejects because both sides have the same
        // body object.
        if (Space::MayTrigger(own, other) &&
            b2TestOverlap(Own.GetShape(), 0, i_Other->GetShape(), 0, Own.GetBody()->GetTransform(),
                          i_Other->GetBody()->GetTransform()))
            Space2D::Get().AddOverlap(own, other);
        // True lets the query go on to the next fixture.
        return true;
    }

    b2Fixture& Own;
};

}  // namespace

Collider2D& Fixture2D::ColliderOf(b2Fixture& i_Fixture)
{
    // Relies on `takeShape`, which stores the collider's address in the user data.
    return *reinterpret_cast<Collider2D*>(i_Fixture.GetUserData().pointer);
}

SceneObject* Fixture2D::Insert()
{
    auto* body = m_Collider.Owner()->GetInParents<Rigidbody2D>();
    // Only the first collider on the body's own object drives it; colliders on children and
    // further ones beside it stay static and merely follow.
    const bool drives = body && body->IsLive() && !body->IsKinematic() && body->Get<Collider2D>() == &m_Collider;
    m_Driven = drives ? body : nullptr;

    b2BodyDef definition;
    definition.type = drives ? b2_dynamicBody : b2_staticBody;
    definition.fixedRotation = true;
    // A driver is given its velocity anew in each step, so it is kept awake.
    definition.allowSleep = false;
    m_Body = Space2D::Get().World().CreateBody(&definition);
    // The new body has no fixture yet; `Follow` makes it.
    Follow();
    if (drives)
        Space2D::Get().Enlist(*this);
    return body ? body->Owner() : nullptr;
}

void Fixture2D::Follow()
{
    const SceneObject& object = *m_Collider.Owner();
    const Vec3 right = object.Right();
    // The angle is that of the object's right axis in the plane: a right axis of (0, 1) gives a
    // quarter turn.
    m_Body->SetTransform(toBox2D(center()), std::atan2(right.y, right.x));
    // After a new `Insert` the scale may equal the remembered one, so a body without a fixture is
    // checked for too.
    if (const Vec2 scale = glm::abs(object.WorldScale()); scale != m_Scale || !m_Body->GetFixtureList())
        takeShape(scale);
}

void Fixture2D::Remove()
{
    // `Space::placeQueued` calls this before each `Insert`, so the first time there is no body.
    if (!m_Body)
        return;
    Space2D::Get().Dismiss(*this);
    Space2D::Get().World().DestroyBody(std::exchange(m_Body, nullptr));
}

void Fixture2D::FindOverlaps() const
{
    b2Fixture& fixture = *m_Body->GetFixtureList();
    OverlapSearch search(fixture);
    m_Body->GetWorld()->QueryAABB(&search, fixture.GetAABB(0));
}

void Fixture2D::BeforeStep()
{
    m_Body->SetLinearVelocity(toBox2D(m_Driven->Velocity()));
}

void Fixture2D::AfterStep()
{
    SceneObject& object = *m_Collider.Owner();
    // Adds only the distance between the body and the collider's centre, which keeps the
    // collider's offset and the object's z. With the centre at x = 1 and the body at x = 1.2, the
    // object moves by 0.2.
    object.SetPosition(object.Position() + Vec3(fromBox2D(m_Body->GetPosition()) - center(), 0));
    // Contacts may have slowed or turned the body, and the next step starts from what is stored
    // here.
    m_Driven->SetVelocity(fromBox2D(m_Body->GetLinearVelocity()));
}

Vec2 Fixture2D::center() const
{
    return m_Collider.Owner()->TransformPoint({m_Collider.m_Offset, 0});
}

void Fixture2D::takeShape(Vec2 i_Scale)
{
    m_Scale = i_Scale;
    const Collider2D::Outline outline = m_Collider.measure(i_Scale);
    b2CircleShape circle;
    circle.m_radius = outline.Radius;
    b2PolygonShape box;
    // A scale of 0 would give a box without area, so each half side has a lower bound.
    box.SetAsBox(std::max(outline.HalfSize.x, b2_linearSlop), std::max(outline.HalfSize.y, b2_linearSlop));

    b2FixtureDef definition;
    definition.shape = outline.Radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    definition.density = 1;
    definition.friction = m_Collider.m_Material.Friction;
    definition.restitution = m_Collider.m_Material.Bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&m_Collider);
    // The body keeps exactly one fixture, since `FindOverlaps` and `Follow` look at the first
    // alone.
    if (b2Fixture* old = m_Body->GetFixtureList())
        m_Body->DestroyFixture(old);
    // Box2D copies the shape, so the local circle or box may go out of scope.
    m_Body->CreateFixture(&definition);
}

}  // namespace engine
