/*
 * Sends agents through a small room and checks where they end up, how far they say they still have
 * to go, and how near they come to each other. The fixture builds the room once for each test;
 * agents are added afterwards and kept in the order of their creation, by which the crowd and
 * queue tests find them. Destinations are given first, then game time passes, then positions are
 * compared with points worked out from the room's measures.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A room of 20 by 20 metres, parted along z = 0 by a thin wall with a gated doorway from x = 4 to x = 6. A hidden
/// table stands at (-5, 5), and a wall along x = -8 shuts off a strip.
class NavAgentTest : public EngineTest {
protected:
    NavAgentTest()
    {
        Build([](SceneObject* i_Room) {
            i_Room->Add<NavSurface>(Rect{{-10, -10}, {20, 20}});
            i_Room->Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
            // 14 metres about x = -3 reach from -10 to 4, and the next box's 4 metres about x = 8
            // reach from 6 to 10. What is left between them is the doorway.
            i_Room->Add<BoxCollider>(Vec3(14, 2, 0.05f), Vec3(-3, 1, 0));
            i_Room->Add<BoxCollider>(Vec3(4, 2, 0.05f), Vec3(8, 1, 0));
            i_Room->Add<BoxCollider>(Vec3(0.2f, 2, 20), Vec3(-8, 1, 0));
            SceneObject* gate = i_Room->AddChild("Gate", {5, 1, 0});
            // This box fills the doorway from wall to wall. Without the NavPassable beside it
            // there would be no way between the two halves, which several tests need.
            gate->Add<BoxCollider>(Vec3(2, 2, 0.2f));
            gate->Add<NavPassable>();
            SceneObject* table = i_Room->AddChild("Table", {-5, 0.5f, 5});
            table->Add<SphereCollider>(1.f);
            // Hidden, but still an obstacle to agents: the first case of the test on reachable
            // points relies on being kept out of it.
            table->SetActive(false);
        });
    }

    NavAgent* addAgent(const Vec3& i_Position)
    {
        SceneObject* object = SceneObject::Create("Agent");
        object->SetPosition(i_Position);
        return m_Agents.emplace_back(object->Add<NavAgent>());
    }

    static float distance(const NavAgent* i_Agent, const Vec3& i_Point)
    {
        return glm::distance(i_Agent->Owner()->Position(), i_Point);
    }

    std::vector<NavAgent*> m_Agents;
};

TEST_F(NavAgentTest, KnowsTheWayRoundAWallAtOnceAndWalksItFacingAhead)
{
    NavAgent* agent = addAgent({0, 0, -3});
    agent->SetDestination({0, 0, 3});
    // The straight line is 6 metres, but it crosses the wall. By way of the door post, near (4.3,
    // -0.3), it is about 5.1 metres there, 0.6 through the doorway and 5.1 back, 10.8 in all. The
    // distance is read before any frame has run, so the path has to be known as soon as the
    // destination is set.
    EXPECT_NEAR(agent->RemainingDistance(), 10.8f, 0.5f);
    Wait(1);
    // After one second the agent is still on the first leg, from (0, -3) towards the door post,
    // whose direction is (4.3, 0, 2.7).
    EXPECT_GT(glm::dot(agent->Owner()->Forward(), Normalized(Vec3(4.3f, 0, 2.7f))), 0.9f);
    Wait(5);
    EXPECT_LT(distance(agent, {0, 0, 3}), 0.05f);
    EXPECT_LT(agent->RemainingDistance(), 0.05f);

    agent->Owner()->SetPosition({0, 0, 8});
    agent->SetDestination({0, 0, 3});
    EXPECT_NEAR(agent->RemainingDistance(), 5, 0.1f);

    agent->SetEnabled(false);
    // A destination set while the agent is disabled is dropped, and enabling it does not bring
    // back the earlier one either, so the agent stays at z = 8.
    agent->SetDestination(c_ZERO);
    agent->SetEnabled(true);
    Wait(1);
    EXPECT_LT(distance(agent, {0, 0, 8}), 0.01f);
}

TEST_F(NavAgentTest, ArrivesAtTheNearestPointThatItCanReach)
{
    const std::pair<Vec3, Vec3> cases[] = {
        {{-4.8f, 0, 5}, {-3.7f, 0, 5}},  // In the table.
        {{-9, 0, 8}, {-7.6f, 0, 8}},     // In the strip that is shut off.
        {{3, 4, 60}, {3, 0, 9.7f}},      // Far outside.
    };
    // One agent serves all the cases, so each walk begins where the one before it ended.
    NavAgent* agent = addAgent({0, 0, 5});
    for (const auto& [asked, reached] : cases) {
        agent->SetDestination(asked);
        Wait(7);
        EXPECT_LT(agent->RemainingDistance(), 0.05f);
        // Compares how far from the asked point the agent stopped, not the place itself. In the
        // first case that is 1.1 metres, from x = -4.8 to x = -3.7.
        EXPECT_NEAR(distance(agent, asked), glm::distance(reached, asked), 0.2f);
    }
}

TEST_F(NavAgentTest, StepsRoundOneWhoStandsAndDoesNotPushIt)
{
    NavAgent* stander = addAgent({3, 0, -5});
    NavAgent* walker = addAgent({0, 0, -5});
    walker->SetDestination({6, 0, -5});
    float closest = 3;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        // Sampled after every single frame, since the closest approach lies somewhere in the
        // middle of the walk.
        closest = std::min(closest, distance(walker, stander->Owner()->Position()));
    }
    EXPECT_GT(closest, 0.5f);
    EXPECT_LT(distance(walker, {6, 0, -5}), 0.05f);
    EXPECT_LT(distance(stander, {3, 0, -5}), 0.001f);
}

TEST_F(NavAgentTest, TwoCrowdsCrossInADoorwayAndEachGathersOnOnePoint)
{
    // Even agents head for z = 6 and odd ones for z = -6. Each crowd starts on the other side of
    // the wall in a grid of five by four, 0.8 metres apart, with x from -1 to 2.2.
    const auto goalOf = [](int i_Agent) { return Vec3(5, 0, i_Agent % 2 == 0 ? 6 : -6); };
    for (int i = 0; i < 40; ++i)
        addAgent(-goalOf(i) + Vec3(5 + i / 2 % 5, 0, i / 10) * 0.8f)->SetDestination(goalOf(i));
    Wait(15);
    // All twenty of a crowd must stand within 5 centimetres of the same point, so agents that
    // arrive must not keep each other away from it.
    for (int i = 0; i < 40; ++i)
        EXPECT_LT(distance(m_Agents[i], goalOf(i)), 0.05f) << i;
}

TEST_F(NavAgentTest, AQueueFormsCloserThanItsAgentsAreWide)
{
    constexpr float c_SPACING = 0.5f;
    for (int i = 0; i < 10; ++i)
        addAgent({8 - i, 0, -2 - i % 3});
    for (int frame = 0; frame < 60 * 15; ++frame) {
        // The first agent goes to a fixed point, and each later one to half a metre behind where
        // the agent before it is now. The destinations therefore change in every frame until the
        // head of the queue has come to rest.
        Vec3 place{-4, 0, -3};
        for (NavAgent* agent : m_Agents) {
            agent->SetDestination(place);
            place = agent->Owner()->Position() - c_FORWARD * c_SPACING;
        }
        Frames(1);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_LT(m_Agents[i]->RemainingDistance(), 0.05f) << i;
        // The tenth agent belongs at z = -3 - 0.5 * 9 = -7.5. The tolerance is wider than for the
        // remaining distance because each agent lines up on the real position of the one ahead, so
        // small errors add up along the queue.
        EXPECT_LT(distance(m_Agents[i], {-4, 0, -3 - c_SPACING * static_cast<float>(i)}), 0.15f) << i;
    }
}

}  // namespace
