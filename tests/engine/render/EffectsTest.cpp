/*
 * Counts the particles and trail points that are alive after given stretches of game time. The
 * particle tests share a system with two bursts, whose numbers follow from the burst times and a
 * life of one second; they let it run by frames, loop at a rate or step by hand. The trail test
 * moves an object frame by frame and counts the points behind it.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EffectsTest : public EngineTest {
protected:
    /// Ten particles at once and five more after half a second, each living one second.
    static ParticleSystem* Sparks(SceneObject* i_Parent = Scenes::Root())
    {
        auto* sparks = i_Parent->AddChild("Sparks")->Add<ParticleSystem>();
        sparks->m_Bursts = {{0, 10}, {0.5f, 5}};
        return sparks;
    }
};

TEST_F(EffectsTest, AOneShotBurstsDiesAndSaysSoOnce)
{
    ParticleSystem* sparks = Sparks();
    int stops = 0;
    sparks->OnStopped.Add([&] { ++stops; });
    // The waits add up to 0.1, 0.6 and 1.2 seconds. By the last, the first ten have outlived their
    // second and only the later five remain, so the system must not report its end yet.
    for (const auto& [wait, count] : {std::pair{0.1f, 10}, {0.5f, 15}, {0.6f, 5}}) {
        Wait(wait);
        EXPECT_EQ(sparks->ParticleCount(), count);
        EXPECT_EQ(stops, 0);
    }
    Wait(2);
    EXPECT_FALSE(sparks->IsAlive());
    EXPECT_EQ(stops, 1);
}

TEST_F(EffectsTest, ALoopKeepsItsRateUntilStopped)
{
    ParticleSystem* sparks = Sparks();
    sparks->m_Bursts.clear();
    sparks->m_IsLooping = true;
    sparks->m_Rate = 25;
    Wait(3.3f);
    // At 25 a second and a life of one second, as many die as are born once the first second is
    // over.
    EXPECT_NEAR(sparks->ParticleCount(), 25, 1);
    sparks->Stop();
    Wait(0.6f);
    // Stopping ends the births but not the lives: after 0.6 seconds those born in the last 0.4 are
    // left, 25 * 0.4 = 10.
    EXPECT_NEAR(sparks->ParticleCount(), 10, 1);
}

TEST_F(EffectsTest, SteppedByHandASystemAndItsChildrenIgnoreFrames)
{
    ParticleSystem* sparks = Sparks();
    const ParticleSystem* child = Sparks(sparks->Owner());
    Wait(0.7f);
    // Starts the system and its child over at time zero, which clears the child's fifteen
    // particles from the 0.7 seconds before.
    sparks->Simulate(0, true);
    EXPECT_EQ(child->ParticleCount(), 0);
    sparks->Simulate(0.6f);
    Wait(3);
    // 0.6 seconds by hand bring both bursts, 10 + 5, and the three seconds of frames must not age
    // them. Play then hands the system back to the frames, where it dies out.
    EXPECT_EQ(child->ParticleCount(), 15);
    sparks->Play();
    Wait(3);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsTimeAndBeginsAnewWhenEnabled)
{
    SceneObject* dot = SceneObject::Create("Dot");
    auto* trail = dot->Add<TrailRenderer>();
    const auto travel = [&](float i_TrailSeconds) {
        trail->SetTime(i_TrailSeconds);
        for (int frame = 0; frame < 60; ++frame) {
            dot->SetLocalPosition(dot->LocalPosition() + c_RIGHT);
            Frames(1);
        }
        return trail->PositionCount();
    };
    EXPECT_EQ(travel(0), 0);
    // The dot moves in each of the 60 frames, and half a second of them leaves 30 points.
    EXPECT_NEAR(travel(0.5f), 30, 1);
    dot->SetActive(false);
    dot->SetActive(true);
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
