/*
 * Keeps resting colliders in Bullet's broad phase alone and steps a world whose object array holds
 * just the bodies. Park gives a solid its proxy, and a trigger also a leaf in a second tree; Moved
 * and FindOverlaps need the proxy, and Unpark takes both away. Sweep queues a solid for one step,
 * for which stepWorld lends it to the world's array. simulate prepares the enlisted bodies, steps,
 * lets them take the result and then lists the touching pairs.
 */
#include "engine/physics/bullet/Space3D.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Dynamics.h"
#include "engine/scene/Time.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Metres a second. Slower contacts do not bounce, so that a body under a steady force lies still.
constexpr float c_SLOWEST_BOUNCE = 1.5f;
constexpr float c_TOUCHING_GAP = 0.005f;
/// Pairs of colliders in contact at once. The full hall has about fifty; beyond the pools, Bullet takes memory from the
/// heap.
constexpr int c_POOLED_CONTACTS = 256;

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* i_A, btBroadphaseProxy* i_B) const override
    {
        return Solid::Of(*i_A).CollidesWith(Solid::Of(*i_B));
    }
};

// Serves both searches of FindOverlaps: the broad phase calls `process`, the trigger tree calls
// `Process`, and both hand what they find to `consider`.
struct OverlapSearch final : btBroadphaseAabbCallback, btDbvt::ICollide {
    OverlapSearch(Space& i_Space, const Solid& i_Solid) : Into(i_Space), Own(i_Solid) {}

    bool process(const btBroadphaseProxy* i_Proxy) override
    {
        consider(Solid::Of(*i_Proxy));
        return true;
    }

    void Process(const btDbvtNode* i_Leaf) override { consider(*static_cast<const Solid*>(i_Leaf->data)); }

    void consider(const Solid& other)
    {
        if (!other.IsBody() && Own.MayTrigger(other) && Space::MayTrigger(*Own.Represented(), *other.Represented()) &&
            Own.Overlaps(other))
            Into.AddOverlap(*Own.Represented(), *other.Represented());
    }

    Space& Into;
    const Solid& Own;
};

btDefaultCollisionConstructionInfo pools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = c_POOLED_CONTACTS;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = c_POOLED_CONTACTS;
    return pools;
}

// Bullet measures a kinematic object's movement from its interpolation transform, so setting that
// to the present pose makes this the start of the next sweep.
void rest(Solid& io_Solid)
{
    io_Solid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    io_Solid.forceActivationState(ISLAND_SLEEPING);
    io_Solid.setInterpolationWorldTransform(io_Solid.getWorldTransform());
    io_Solid.setLinearVelocity({0, 0, 0});
    io_Solid.setAngularVelocity({0, 0, 0});
}

bool isTouching(const btPersistentManifold& i_Manifold)
{
    for (int i = 0; i < i_Manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = i_Manifold.getContactPoint(i);
        if (point.getDistance() < c_TOUCHING_GAP || point.getAppliedImpulse() > 0)
            return true;
    }
    return false;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so the world, which points to the
// others, must stay last.
struct Space3D::Bullet {
    PairFilter Filter;
    btDefaultCollisionConfiguration Configuration{pools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    /// The parked triggers again, which is all that a collider that is none needs to look among.
    btDbvt Triggers;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Space3D::Space3D() : m_Bullet(std::make_unique<Bullet>())
{
    btDiscreteDynamicsWorld& world = m_Bullet->World;
    world.setGravity(ToBullet(Rigidbody::c_GRAVITY));
    world.setForceUpdateAllAabbs(false);
    // A moving box reaches half its size ahead, so that a walker leaves it, and is sorted anew, less often.
    m_Bullet->Broadphase.m_prediction = 1;
    // With a callback set, Bullet asks it instead of comparing groups and masks, so the filters
    // that Park passes do not decide which pairs form.
    world.getPairCache()->setOverlapFilterCallback(&m_Bullet->Filter);
    world.getSolverInfo().m_restitutionVelocityThreshold = c_SLOWEST_BOUNCE;
    // A global of Bullet's, shared by all its worlds. The livelier partner decides: 0.8 against 0
    // bounces at 0.8, where Bullet's own product would give 0.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* i_A, const btCollisionObject* i_B) {
        return std::max(i_A->getRestitution(), i_B->getRestitution());
    };
}

Space3D::~Space3D() = default;

void Space3D::Run(ePhase i_Phase)
{
    Space::Run(i_Phase);
    // After the tweens, which may have taken a body over, and before the cameras, which follow what is drawn.
    if (i_Phase == ePhase::Navigation)
        for (Dynamics* body : m_Bodies)
            body->Show();
}

void Space3D::Park(Solid& io_Solid)
{
    rest(io_Solid);
    btVector3 min, max;
    io_Solid.getAabb(min, max);
    // The proxy stores a void pointer that Bullet reads back as a btCollisionObject, hence the
    // cast. The trigger leaf below stores a plain Solid pointer, as `OverlapSearch::Process`
    // expects.
    io_Solid.setBroadphaseHandle(m_Bullet->Broadphase.createProxy(
        min, max, io_Solid.getCollisionShape()->getShapeType(), static_cast<btCollisionObject*>(&io_Solid),
        btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, &m_Bullet->Dispatcher));
    if (io_Solid.IsTrigger())
        io_Solid.m_TriggerLeaf = m_Bullet->Triggers.insert(btDbvtVolume::FromMM(min, max), &io_Solid);
}

void Space3D::Unpark(Solid& io_Solid)
{
    // Only a solid waiting to be swept is kinematic. Left in the list, it would enter the next
    // step without a proxy, or after its destruction.
    if (io_Solid.isKinematicObject())
        std::erase(m_Sweeping, &io_Solid);
    m_Bullet->Broadphase.destroyProxy(io_Solid.getBroadphaseHandle(), &m_Bullet->Dispatcher);
    io_Solid.setBroadphaseHandle(nullptr);
    if (io_Solid.m_TriggerLeaf)
        m_Bullet->Triggers.remove(std::exchange(io_Solid.m_TriggerLeaf, nullptr));
}

void Space3D::Moved(Solid& io_Solid)
{
    m_Bullet->World.updateSingleAabb(&io_Solid);
    if (io_Solid.m_TriggerLeaf) {
        // Takes the box that the broad phase has just been given, so that both trees agree.
        const btBroadphaseProxy& proxy = *io_Solid.getBroadphaseHandle();
        btDbvtVolume bounds = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
        m_Bullet->Triggers.update(io_Solid.m_TriggerLeaf, bounds);
    }
}

void Space3D::Sweep(Solid& io_Solid)
{
    // Already queued for this step; a second entry would put it into the world's array twice.
    if (io_Solid.isKinematicObject())
        return;
    io_Solid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips sleeping kinematic objects when it works out velocities, so a sleeping one
    // would push nothing.
    io_Solid.forceActivationState(ACTIVE_TAG);
    m_Sweeping.push_back(&io_Solid);
}

void Space3D::FindOverlaps(const Solid& i_Solid)
{
    OverlapSearch search(*this, i_Solid);
    const btBroadphaseProxy& proxy = *i_Solid.getBroadphaseHandle();
    if (i_Solid.IsTrigger())
        m_Bullet->Broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, search);
    else
        m_Bullet->Triggers.collideTV(m_Bullet->Triggers.m_root, btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax),
                                     search);
}

void Space3D::AddBody(Solid& io_Solid, btTypedConstraint* i_Joint)
{
    m_Bullet->World.addRigidBody(&io_Solid);
    if (i_Joint)
        m_Bullet->World.addConstraint(i_Joint);
}

void Space3D::RemoveBody(Solid& io_Solid, btTypedConstraint* i_Joint)
{
    // The joint goes first, so that the world never holds one whose body has left.
    if (i_Joint)
        m_Bullet->World.removeConstraint(i_Joint);
    m_Bullet->World.removeRigidBody(&io_Solid);
}

void Space3D::simulate(ContactList& o_Collisions)
{
    for (Dynamics* body : m_Bodies)
        body->BeforeStep();
    stepWorld();
    for (Dynamics* body : m_Bodies)
        body->AfterStep();
    listCollisions(o_Collisions);
}

void Space3D::stepWorld()
{
    btCollisionObjectArray& objects = m_Bullet->World.getCollisionObjectArray();
    const int bodyCount = objects.size();
    // Appended by hand, because addRigidBody would create a second proxy. The index must match the
    // place in the array: after ten bodies, two swept solids get 10 and 11, and cutting back to
    // ten drops just them.
    for (Solid* solid : m_Sweeping) {
        solid->setWorldArrayIndex(objects.size());
        objects.push_back(solid);
    }

    // With no substeps allowed, Bullet takes a single step of exactly this length and carries no
    // time over.
    m_Bullet->World.stepSimulation(Time::c_STEP, 0);

    objects.resize(bodyCount);
    // Also clears the kinematic flag, without which Sweep would ignore the solid from now on.
    for (Solid* solid : m_Sweeping)
        rest(*solid);
    m_Sweeping.clear();
}

void Space3D::listCollisions(ContactList& o_Collisions) const
{
    const btCollisionDispatcher& dispatcher = m_Bullet->Dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (isTouching(manifold))
            o_Collisions.Add(*static_cast<const Solid*>(manifold.getBody0())->Represented(),
                             *static_cast<const Solid*>(manifold.getBody1())->Represented());
    }
}

}  // namespace engine
