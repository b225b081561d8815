/*
 * Exercises the timed record pool on a clock that the tests set by hand. Records become reusable
 * through an explicit Reclaim or through the cleanup thread, which starts once enough requests
 * have come in. Pool, thread and clock are static state, so the fixture resets them after each
 * test.
 */
#include "services/analytics/records/TimedPoolManager.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace MirvaneSDKSlim::Analytics;
using Pool = TimedPoolManager;

namespace {

// Each Kind is a type of its own and therefore has its own pool.
template <int Kind>
struct Record : TimedPoolObject<Record<Kind>> {
    using TimedPoolObject<Record>::createObject;
    int Value = 0;
};

class TimedPoolManagerTest : public testing::Test {
protected:
    TimedPoolManagerTest()
    {
        Pool::SetClock([this] { return m_Now.load(); });
    }
    // Runs before the members are destroyed, while the clock's captured `this` is still valid.
    ~TimedPoolManagerTest() override { engine::RunState::ResetAll(); }

    // Atomic because the cleanup thread may read the clock while a test sets it.
    std::atomic<float> m_Now = 0;
};

TEST_F(TimedPoolManagerTest, ReclaimsAfterFifteenSecondsAndHandsOutTheLastReclaimedFirst)
{
    auto* first = Record<0>::createObject();
    auto* second = Record<0>::createObject();
    m_Now = 1;
    auto* young = Record<0>::createObject();
    Record<1>::createObject();

    // The first two records are now 15 seconds old and get reclaimed; young and the Record<1> are
    // 14 and stay out.
    m_Now = 15;
    Pool::Reclaim();
    EXPECT_EQ(Pool::PooledCount(typeid(Record<1>)), 0);
    EXPECT_EQ(Record<0>::createObject(), second);
    EXPECT_EQ(Record<0>::createObject(), first);
    EXPECT_NE(Record<0>::createObject(), young);
}

TEST_F(TimedPoolManagerTest, AnUnregisteredTypeGivesNothingAndCountsAsNothing)
{
    engine::Log::SetEnabled(false);
    for (int i = 0; i <= Pool::c_MIN_TO_START_POOL; ++i)
        EXPECT_EQ(Pool::CreateObject<Record<0>>(), nullptr);
    EXPECT_GT(engine::Log::Count(engine::eLogLevel::Error), 0);
    EXPECT_FALSE(Pool::IsCleanupRunning());
}

TEST_F(TimedPoolManagerTest, TheThreadStartsWhenBusyReclaimsBesideTheRequestsAndEndsWithTheRun)
{
    std::set<Record<0>*> early;
    for (int i = 0; i < Pool::c_MIN_TO_START_POOL; ++i)
        early.insert(Record<0>::createObject());
    EXPECT_FALSE(Pool::IsCleanupRunning());

    // Makes the early records old enough. The clock then stands still, so records created from
    // here on never come of age and no record may come back twice.
    m_Now = Pool::c_POOLING_DELAY;
    Record<0>::createObject();
    ASSERT_TRUE(Pool::IsCleanupRunning());
    while (!early.empty()) {
        Record<1>::createObject();
        Record<0>* record = Record<0>::createObject();
        ASSERT_EQ(++record->Value, 1) << "a record was handed out twice";
        early.erase(record);
        std::this_thread::yield();
    }

    const auto start = std::chrono::steady_clock::now();
    engine::RunState::ResetAll();
    // The thread has to be woken to end, not left to sleep out its delay.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(Pool::c_POOLING_DELAY) / 2);
}

}  // namespace
