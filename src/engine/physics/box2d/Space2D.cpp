/*
 * Owns the Box2D world and steps it without gravity. Around the step, the listed drivers hand over
 * their velocities and take back their movement; afterwards the touching pairs go to the collision
 * list. The filter decides beforehand which pairs may make contacts at all.
 */
#include "engine/physics/box2d/Space2D.h"

#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/box2d/Fixture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr int c_VELOCITY_ITERATIONS = 8;
constexpr int c_POSITION_ITERATIONS = 3;

struct PairFilter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* i_A, b2Fixture* i_B) override
    {
        const Collider2D& a = Fixture2D::ColliderOf(*i_A);
        const Collider2D& b = Fixture2D::ColliderOf(*i_B);
        // Two colliders without a body both yield null here and so make no contact, nor do two
        // parts of one body.
        return !a.m_IsTrigger && !b.m_IsTrigger && LayerTable::Meet(a.Owner()->Layer(), b.Owner()->Layer()) &&
               a.Owner()->GetInParents<Rigidbody2D>() != b.Owner()->GetInParents<Rigidbody2D>();
    }
};

}  // namespace

struct Space2D::Box2D {
    // Declared before the world, which holds a pointer to it, and therefore destroyed after it.
    PairFilter Filter;
    b2World World{{0, 0}};
};

Space2D::Space2D() : m_Box2D(std::make_unique<Box2D>())
{
    World().SetContactFilter(&m_Box2D->Filter);
}

Space2D::~Space2D() = default;

b2World& Space2D::World()
{
    return m_Box2D->World;
}

void Space2D::simulate(ContactList& o_Collisions)
{
    for (Fixture2D* driver : m_Drivers)
        driver->BeforeStep();
    World().Step(Time::c_STEP, c_VELOCITY_ITERATIONS, c_POSITION_ITERATIONS);
    for (Fixture2D* driver : m_Drivers)
        driver->AfterStep();

    // Box2D lists a contact as soon as two bounding boxes meet, so the shapes themselves may still
    // be apart.
    for (b2Contact* contact = World().GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            o_Collisions.Add(Fixture2D::ColliderOf(*contact->GetFixtureA()),
                             Fixture2D::ColliderOf(*contact->GetFixtureB()));
}

}  // namespace engine
