/*
 * Covers the lifetime of objects that exist once: how the instance is found or created, what
 * becomes of a duplicate, and what survives a scene load or a quit. The second half tests a
 * dispatcher that queues work, from other threads too, and runs it during a frame on the main
 * thread. Counters in small sample types and a list of numbers record what ran and in which order.
 */
#include "framework/core/Singleton.h"

#include "engine/scene/Time.h"
#include "framework/core/utils/KeltoMainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "tools/helpers/MonoSingletonExt.h"

#include <gmock/gmock.h>
#include <numeric>
#include <thread>

using namespace engine;
using sdk::KeltoMainThreadDispatcher;

namespace sample {

struct Keeper final : sdk::Singleton<Keeper> {
    // Counts the wakes of whichever instance holds the role, so a duplicate that is turned away
    // must leave it unchanged.
    static inline PerRun<int> s_Wakes;
    void OnAwakeEvent() override { ++*s_Wakes; }
};

struct Helper final : MonoSingletonExt<Helper> {
    int Inits = 0;
    void Init() override { ++Inits; }
    // Lets a test trigger the quit handling without ending the program.
    void Quit() { QuitHook(); }
};

}  // namespace sample

namespace {

using sample::Keeper;
using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheOneAskedForBeforeItWakesKeepsTheRoleAndADuplicateGoesWhole)
{
    struct EarlyReader final : Component {
        Keeper* Seen = nullptr;
        // The order of -1 puts this component ahead of the keepers, so it asks for the instance
        // before either of them has woken.
        int ExecutionOrder() const override { return -1; }
        void CreateHook() override { Seen = Keeper::Instance(); }
    };
    Keeper* first = nullptr;
    // Refers to the object rather than its component, so an empty reference proves that the whole
    // object was destroyed.
    Ref<SceneObject> duplicate;
    SceneObject* root = Build([&](SceneObject* i_Root) {
        first = i_Root->AddChild("First")->Add<Keeper>();
        duplicate = i_Root->AddChild("Second")->Add<Keeper>()->Owner();
        i_Root->Add<EarlyReader>();
    });
    Frames(1);
    EXPECT_EQ(root->Get<EarlyReader>()->Seen, first);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(*Keeper::s_Wakes, 1);
}

TEST_F(SingletonTest, AMissingOneIsMadeOnceAndAgainAfterItsEnd)
{
    EXPECT_TRUE(Keeper::IsInstanceNull());
    Keeper* made = Keeper::Instance();
    // The name is built from the namespace and the type, which is why the sample types live in a
    // named namespace.
    EXPECT_EQ(made->Name(), "[Singleton] sample.Keeper");
    EXPECT_EQ(Keeper::Instance(), made);
    made->Owner()->DestroyNow();
    EXPECT_TRUE(Keeper::IsInstanceNull());
    Keeper::Instance();
    EXPECT_EQ(*Keeper::s_Wakes, 2);
}

TEST_F(SingletonTest, OneThatAsksToSurvivesALoadAndOustsTheNewScenesOwn)
{
    Scenes::Register("Scene", [](SceneObject* i_Root) {
        // The keeper sits below a parent and still survives the load. The second load brings
        // another keeper, which is removed without being counted as a wake.
        i_Root->AddChild("Parent")->AddChild("Keeper")->Add<Keeper>()->DontDestroyLoad = true;
    });
    for (int load = 0; load < 2; ++load) {
        Scenes::Load(0);
        Frames(2);
    }
    EXPECT_EQ(Scenes::FindAll<Keeper>().size(), 1u);
    EXPECT_EQ(*Keeper::s_Wakes, 1);
}

TEST_F(SingletonTest, AHelperIsInitialisedOnceAndIsGoneAfterQuitting)
{
    sample::Helper* helper = sample::Helper::instance();
    EXPECT_EQ(helper->Name(), "Temp Instance of sample.Helper");
    EXPECT_EQ(sample::Helper::instance()->Inits, 1);
    // After quitting, a request returns null instead of making a new helper.
    helper->Quit();
    EXPECT_EQ(sample::Helper::instance(), nullptr);
}

class DispatcherTest : public EngineTest {
protected:
    KeltoMainThreadDispatcher* m_Dispatcher = SceneObject::Create("First")->Add<KeltoMainThreadDispatcher>();
    std::vector<int> m_Ran;

    Action<> record(int i_Number)
    {
        return [this, i_Number] { m_Ran.push_back(i_Number); };
    }
};

TEST_F(DispatcherTest, WorkFromAnotherThreadAndFromTheDrainRunsInOrderInOneFrame)
{
    std::thread([&] {
        // Joining the thread before the main thread adds its own work fixes the expected order: 0
        // to 49, then 50.
        for (int i = 0; i < 50; ++i)
            m_Dispatcher->Enqueue(record(i));
    }).join();
    // Work added while the queue is being drained still runs in that same frame, after what was
    // queued earlier.
    m_Dispatcher->Enqueue([&] { m_Dispatcher->Enqueue(record(50)); });
    EXPECT_TRUE(m_Ran.empty());
    Frames(1);
    std::vector<int> expected(51);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(m_Ran, expected);
}

TEST_F(DispatcherTest, AFailureLeavesTheRestForTheNextFrameAndDelaysCountRealTime)
{
    Log::SetEnabled(false);
    m_ExpectedExceptions = 1;
    // Game time stands still, so the delay of 0.2 seconds can only run out on real time.
    Time::SetScale(0);
    m_Dispatcher->Enqueue(record(2), 0.2f);
    // The exception ends the drain for this frame. The entry behind it stays queued and runs in a
    // later frame, before the delayed one.
    m_Dispatcher->Enqueue([] { throw std::runtime_error("failed"); });
    m_Dispatcher->Enqueue(record(1));
    Frames(1);
    EXPECT_TRUE(m_Ran.empty());
    Wait(0.1f);
    EXPECT_THAT(m_Ran, testing::ElementsAre(1));
    Wait(0.15f);
    EXPECT_THAT(m_Ran, testing::ElementsAre(1, 2));
}

TEST_F(DispatcherTest, ASecondOneClearsTheRegistrationUntilTheNextSceneHasLoaded)
{
    SceneObject::Create("Second")->Add<KeltoMainThreadDispatcher>();
    // With two dispatchers there is no valid registration, so asking for one throws. Loading a
    // scene leaves the first one registered again.
    EXPECT_THROW(KeltoMainThreadDispatcher::Instance(), UsageError);
    Scenes::Register("Next", [](SceneObject*) {});
    Scenes::Load(0);
    Frames(1);
    EXPECT_EQ(KeltoMainThreadDispatcher::Instance(), m_Dispatcher);
}

}  // namespace
