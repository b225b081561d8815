/*
 * Runs rigid bodies, hinged doors and their collision hooks in small scenes and checks the motion
 * that comes out. The fixture lays a floor whose top is at y = 0, and helpers add crates, walkers
 * and doors to it; time then passes in whole seconds, in frames or in single physics steps,
 * depending on how closely a test has to look. The last test goes without the fixture, because it
 * has to start and end a runtime of its own twice.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Strings together the tags of what its object bumps into, so one comparison shows the order of
// the collisions and whether any came twice.
template <class AnyCollider>
struct Bumps final : Component, BasicCollisionHooks<AnyCollider> {
    void CollisionEnterHook(AnyCollider& i_Other) override { Tags += i_Other.Tag(); }

    std::string Tags;
};

void addScenery(const Vec3& i_Size, const Vec3& i_Center)
{
    SceneObject::Create("Scenery")->Add<BoxCollider>(i_Size, i_Center);
}

void addFloor()
{
    addScenery({100, 1, 100}, {0, -0.5f, 0});
}

Rigidbody* addCrate(const Vec3& i_Position)
{
    SceneObject* crate = SceneObject::Create("Crate");
    crate->SetPosition(i_Position);
    crate->Add<BoxCollider>(Vec3(0.4f, 0.2f, 0.3f));
    return crate->Add<Rigidbody>();
}

class RigidbodyTest : public EngineTest {
protected:
    RigidbodyTest() { addFloor(); }

    // The capsule's centre is half its height above the origin, so a walker's position is that of
    // its feet. Its rotation is frozen, or a push from the door would tip it over.
    static Rigidbody* addWalker(const Vec3& i_Position)
    {
        return Build([&](SceneObject* i_Object) {
                   i_Object->SetPosition(i_Position);
                   i_Object->Add<CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0));
                   i_Object->Add<Rigidbody>()->m_IsRotationFrozen = true;
               })
            ->Get<Rigidbody>();
    }

    /// A wing from its post at x = -0.6 to x = 0.6, standing in the floor.
    static SceneObject* addDoor()
    {
        return Build([](SceneObject* i_Object) {
            i_Object->SetTag("Door");
            i_Object->SetPosition({-0.6f, 0, 0});
            i_Object->Add<BoxCollider>(Vec3(1.2f, 2, 0.1f), Vec3(0.6f, 0.9f, 0));
            i_Object->Add<HingeJoint>()->m_Limits = {-95, 30};
        });
    }

    // Gives the angle with its sign, so a door turned by 280 degrees reads as -80 and can be
    // compared with the joint's limits.
    static float angleOf(const SceneObject* i_Door) { return DeltaAngle(0, i_Door->LocalEuler().y); }
};

TEST_F(RigidbodyTest, AThrownBodyNeverPassesAThinWallAndComesToRestOnTheFloor)
{
    // At 40 metres a second a body crosses these 0.1 metres in 2.5 milliseconds, far less than a
    // step, so looking for overlaps only at the end of each step would miss the wall.
    addScenery({0.1f, 50, 100}, {3, 0, 0});
    for (const float speed : {6.f, 15.f, 40.f}) {
        // Each speed gets its own lane along the wall, at z = -14, -5 and 20, so a crate does not
        // run into those that already lie there.
        Rigidbody* crate = addCrate({0, 1, speed - 20});
        crate->AddForce({speed, 2, 0}, eForceMode::Impulse);
        crate->AddRelativeTorque({1, 2, 3}, eForceMode::Impulse);
        Wait(6);
        EXPECT_LT(crate->Owner()->Position().x, 3) << speed;
        // A crate may come to rest on any of its faces, which puts its centre at 0.1, 0.15 or 0.2.
        // All three lie within 0.06 of 0.15.
        EXPECT_NEAR(crate->Owner()->Position().y, 0.15f, 0.06f) << speed;
        // Exactly zero, not nearly: a body at rest has to stop altogether, without a remaining
        // tremble.
        EXPECT_EQ(crate->Velocity(), c_ZERO) << speed;
    }
}

TEST_F(RigidbodyTest, ForcesCountByModeAndMassAndAreDroppedWhenItIsNotSimulated)
{
    Rigidbody* crate = addCrate({0, 5, 0});
    crate->m_Mass = 2;
    crate->AddForce({100, 0, 0});
    crate->AddExplosionForce(8, {0, 5, -1}, 4, 0, eForceMode::Impulse);
    // The plain force counts for one step of 0.02 seconds: 100 * 0.02 / 2 = 1 along x. The
    // explosion is 1 metre away with a reach of 4, so three quarters of its 8 arrive: 6 / 2 = 3
    // along z. No frame has run yet, so forces must show in the velocity at once.
    EXPECT_EQ(crate->Velocity(), Vec3(1, 0, 3));

    crate->Owner()->SetActive(false);
    crate->AddForce(c_RIGHT, eForceMode::Impulse);
    crate->Owner()->SetActive(true);
    // Both the push made while inactive and the velocity from before are gone.
    EXPECT_EQ(crate->Velocity(), c_ZERO);

    crate->SetKinematic(true);
    crate->AddForce(c_RIGHT, eForceMode::Impulse);
    Wait(1);
    // No step has moved the crate before it became kinematic, so its position can be compared
    // exactly. Gravity must leave it alone as well.
    EXPECT_EQ(crate->Owner()->Position(), Vec3(0, 5, 0));
}

TEST_F(RigidbodyTest, FallsThroughTheFloorOnlyWithoutAColliderOrOnALayerApart)
{
    LayerTable::SetMeet(0, 4, false);
    Rigidbody* apart = addCrate({0, 1, 0});
    apart->Owner()->SetLayer(4);
    Rigidbody* bare = addCrate({2, 1, 0});
    Rigidbody* late = addCrate({4, 1, 0});
    late->Get<Collider>()->SetEnabled(false);
    // Long enough for the crates to be falling, short enough for them to be well above the floor:
    // about 5 centimetres of free fall. One then loses its collider in mid-air, and another gets
    // its own back in time to land.
    Wait(0.1f);
    bare->Get<Collider>()->SetEnabled(false);
    late->Get<Collider>()->SetEnabled(true);
    Wait(2);
    EXPECT_LT(apart->Owner()->Position().y, -5);
    EXPECT_LT(bare->Owner()->Position().y, -5);
    EXPECT_NEAR(late->Owner()->Position().y, 0.1f, 0.01f);
}

TEST_F(RigidbodyTest, IsDrawnMovingEvenlyBetweenStepsButNotAcrossATeleport)
{
    Rigidbody* crate = addCrate({0, 50, 0});
    crate->SetVelocity({6, 0, 0});
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate->Owner()->DrawMatrix()[3].x;
        Frames(1);
        // At 6 metres a second each frame has to show the same advance. Drawing the bodies where
        // the last step left them would make some frames jump by a whole step and others by none
        // or by two.
        EXPECT_NEAR(crate->Owner()->DrawMatrix()[3].x - before, 6 * c_FRAME, 1e-3f);
    }
    crate->Owner()->SetPosition({-20, 50, 0});
    Frames(1);
    // Within one step's travel of the new place. Blending from the old position to the new one
    // would draw the crate somewhere on the way between them.
    EXPECT_NEAR(crate->Owner()->DrawMatrix()[3].x, -20, 6 * Time::c_STEP);
}

TEST_F(RigidbodyTest, ADoorGivesWayToABodyAndToAKinematicOneAndSwingsShut)
{
    SceneObject* door = addDoor();
    for (const bool isKinematic : {false, true}) {
        // Lets the door settle before each pass, so the second one does not begin with what is
        // left of the first one's swing.
        Wait(3);
        Rigidbody* walker = addWalker({0.1f, 0, -1});
        walker->SetKinematic(isKinematic);
        auto* bumps = walker->Owner()->Add<Bumps<Collider>>();
        float widest = 0;
        for (int step = 0; step < 60; ++step) {
            // Set anew in every step, so the door's resistance cannot slow the walker down; the
            // vertical part is kept to leave falling to gravity. The kinematic walker is also
            // moved by hand, by the same 3 metres a second.
            walker->SetVelocity({0, walker->Velocity().y, 3});
            if (isKinematic)
                walker->Owner()->SetPosition(walker->Owner()->Position() + c_FORWARD * (3 * Time::c_STEP));
            m_Runtime.Frame(Time::c_STEP);
            // The door opens towards negative angles, so the widest one is the minimum.
            widest = std::min(widest, angleOf(door));
        }
        EXPECT_GT(walker->Owner()->Position().z, 1.5f);
        EXPECT_EQ(walker->Rotation(), c_IDENTITY);
        EXPECT_TRUE(bumps->Tags.starts_with("Door"));
        EXPECT_LT(widest, -55);
        // The joint's limit is -95 degrees, and a hard push may carry the door past it by up to
        // 10.
        EXPECT_GT(widest, -105);

        walker->Owner()->Destroy();
        Wait(5);
        EXPECT_NEAR(angleOf(door), 0, 1);
        // The push must turn the door about its post, not shift the post itself.
        EXPECT_LT(glm::distance(door->Position(), {-0.6f, 0, 0}), 0.01f);
    }
}

TEST_F(RigidbodyTest, ADoorThatIsSetShutWhileSwingingKeepsItsRestAngle)
{
    SceneObject* door = addDoor();
    door->SetLocalEuler({0, -80, 0});
    Wait(0.1f);
    door->SetActive(false);
    door->SetActive(true);
    Wait(0.1f);
    // The door was switched off and on in mid-swing. Had it taken the angle of that moment for its
    // rest angle, it would have stayed near -80 instead of closing further.
    EXPECT_GT(angleOf(door), -70);
    door->SetActive(false);
    door->SetLocalRotation(c_IDENTITY);
    door->SetActive(true);
    Wait(0.3f);
    // Turned shut while inactive, the door must stay there when it comes back, carried on neither
    // by its old angle nor by the rest of its swing.
    EXPECT_NEAR(angleOf(door), 0, 0.5f);
}

TEST_F(RigidbodyTest, A2DBodyGlidesUntilAWallStopsItAndHearsOfItOnce)
{
    SceneObject* wall = SceneObject::Create("Wall");
    wall->SetTag("Right");
    wall->Add<BoxCollider2D>(Vec2(1, 10), Vec2(3.5f, 0));
    SceneObject* logo = SceneObject::Create("Logo");
    logo->SetPosition({0, 0, 7});
    logo->Add<BoxCollider2D>();
    auto* bumps = logo->Add<Bumps<Collider2D>>();
    logo->Add<Rigidbody2D>()->SetVelocity({20, 0});
    Wait(1);
    EXPECT_EQ(bumps->Tags, "Right");
    // The wall's near face is at 3.5 - 0.5 = 3 and the logo is half a unit from centre to edge, so
    // it stops at x = 2.5. Its z of 7 differs from the wall's and is kept: depth plays no part in
    // 2D collisions.
    EXPECT_LT(glm::distance(logo->Position(), {2.5f, 0, 7}), 0.03f);
}

TEST(RigidbodyRunsTest, APileFallsTheSameWayWhereverItLiesInMemory)
{
    std::vector<std::unique_ptr<char[]>> clutter;
    const auto run = [&] {
        Runtime runtime(RunOptions{});
        addFloor();
        std::vector<Rigidbody*> crates;
        for (int i = 0; i < 40; ++i) {
            // Blocks of 1 to 900 bytes go between the crates and stay allocated through both runs,
            // so the crates of the second run lie elsewhere in memory and at other distances from
            // each other. An order taken from addresses would then show as a different pile.
            clutter.push_back(std::make_unique<char[]>(clutter.size() * 37 % 900 + 1));
            crates.push_back(addCrate({0.1f * static_cast<float>(i % 5), 0.3f * static_cast<float>(i + 1), 0}));
            crates.back()->AddTorque({1, 0, 1});
        }
        for (int step = 0; step < 150; ++step)
            runtime.Frame(Time::c_STEP);
        std::vector<Vec3> positions;
        for (const Rigidbody* crate : crates)
            positions.push_back(crate->Owner()->Position());
        return positions;
    };
    // The positions are compared exactly, as in a pile the smallest difference in the order of
    // contacts soon grows.
    EXPECT_EQ(run(), run());
}

}  // namespace
