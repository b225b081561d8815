// What physics and navigation cost in a hall: 30 agents that never stop, a body with a trigger running through them,
// and the given number of pickups lying about.

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int c_PICKUP_LAYER = 1;
constexpr float c_FRAME = 1.f / 60;

Vec3 anywhere()
{
    return {Random::Game().Range(-10.f, 10.f), 0, Random::Game().Range(-16.f, 16.f)};
}

// An agent within 0.2 of its goal gets a new one in that same physics step, so path searches go on
// for the whole run.
class Wanderer final : public Component {
    void PhysicsStepHook() override
    {
        if (auto* agent = Get<NavAgent>(); agent->RemainingDistance() < 0.2f)
            agent->SetDestination(anywhere());
    }
};

class Runner final : public Component {
    void PhysicsStepHook() override
    {
        // The heading turns by 40 degrees a second at a steady speed of 5, which makes a circle of
        // radius about 7.2 in 9 s. Setting the velocity anew in each step also wipes out what
        // collisions and gravity did to it.
        Get<Rigidbody>()->SetVelocity(AngleAxis(static_cast<float>(Time::Now()) * 40, c_UP) * c_FORWARD * 5.f);
    }
};

Rigidbody* addPerson(SceneObject* i_Object)
{
    // The centre is half the height up, so the capsule's foot is at the object's origin.
    i_Object->Add<CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0));
    auto* body = i_Object->Add<Rigidbody>();
    body->m_IsRotationFrozen = true;
    return body;
}

SceneObject* buildHall(int64_t i_Pickups)
{
    // Pickups are to meet layer 0, where all the other objects stay, but not one another. The
    // isolation comes first, as it would undo the exception made below.
    LayerTable::Isolate(c_PICKUP_LAYER);
    LayerTable::SetMeet(c_PICKUP_LAYER, 0, true);
    const Builder build = [&](SceneObject* i_Hall) {
        // Reaches from -11 to 11 and from -17 to 17, one unit beyond the spots that anywhere() can
        // give, so no goal falls on the edge.
        i_Hall->Add<NavSurface>(Rect{{-11, -17}, {22, 34}});
        // One unit thick and centred half a unit down, so the floor's top lies at height 0.
        i_Hall->Add<BoxCollider>(Vec3(200, 1, 200), Vec3(0, -0.5f, 0));
        for (int i = 0; i < 30; ++i) {
            i_Hall->AddChild("Furniture", anywhere())->Add<BoxCollider>(Vec3(1.4f, 2, 1));
            i_Hall->AddChild("Pad", anywhere())->Add<SphereCollider>(1.f)->m_IsTrigger = true;
            SceneObject* customer = i_Hall->AddChild("Customer", anywhere());
            // Customers are moved by their agents and so are kinematic; the player stays a dynamic
            // body, which Runner drives by velocity.
            addPerson(customer)->SetKinematic(true);
            customer->Add<NavAgent>();
            customer->Add<Wanderer>();
        }
        SceneObject* player = i_Hall->AddChild("Player");
        addPerson(player);
        player->Add<Runner>();
        player->Add<SphereCollider>(1.f)->m_IsTrigger = true;
        for (int64_t i = 0; i < i_Pickups; ++i) {
            SceneObject* pickup = i_Hall->AddChild("Pickup", anywhere());
            pickup->SetLayer(c_PICKUP_LAYER);
            pickup->Add<BoxCollider>(Vec3(0.4f, 0.1f, 0.2f));
            pickup->Add<Rigidbody>()->SetKinematic(true);
        }
    };
    // The builder holds i_Pickups by reference, so it must run before this function returns, as it
    // does here.
    return Template("Hall", build).Instantiate();
}

void Frame(benchmark::State& io_State)
{
    Runtime runtime(RunOptions{});
    buildHall(io_State.range());
    for (auto _ : io_State)
        runtime.Frame(c_FRAME);
}

void HideAndShow(benchmark::State& io_State)
{
    Runtime runtime(RunOptions{});
    SceneObject* hall = buildHall(io_State.range());
    for (auto _ : io_State) {
        hall->SetActive(false);
        hall->SetActive(true);
        // Lasts Time::c_STEP rather than c_FRAME, so that there is time for a physics step after
        // each hiding and showing.
        runtime.Frame(Time::c_STEP);
    }
}

}  // namespace

// The run with no pickups is the base: what the others take beyond it is the cost of the pickups.
BENCHMARK(Frame)->Arg(0)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HideAndShow)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
