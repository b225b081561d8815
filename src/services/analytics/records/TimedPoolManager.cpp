/*
 * Keeps one shelf of objects for each registered type and moves every object between two lists:
 * handed out, with a time stamp, or ready for reuse. createObject takes from the ready list or
 * asks the type's prototype for a new object, and starts the background thread once enough are
 * out. One mutex guards the shelves and the clock, which both threads use.
 */
#include "services/analytics/records/TimedPoolManager.h"

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/PerRun.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace MirvaneSDKSlim::Analytics {
namespace {

using Clock = std::chrono::steady_clock;
using Entry = std::unique_ptr<IFactoryObject>;

struct CachedEntry {
    Entry Object;
    float Time;  ///< When it was handed out.
};

/// The objects of one type.
struct Shelf {
    Shelf()
    {
        m_CachedEntries.reserve(TimedPoolManager::c_POOLING_INITIAL_COUNT);
        m_PooledEntries.reserve(TimedPoolManager::c_POOLING_INITIAL_COUNT);
    }

    Entry TakeEntry()
    {
        // The prototype itself is never handed out; it only makes the objects that the ready list
        // can't supply.
        if (m_PooledEntries.empty())
            return m_FactoryObject->Instantiate();
        Entry entry = std::move(m_PooledEntries.back());
        m_PooledEntries.pop_back();
        return entry;
    }

    void Reclaim(float i_Now)
    {
        // Entries are appended as they are handed out, so the stamps rise and the scan can stop at
        // the first young one. At time 20, entries stamped 3 and 5 go back and one stamped 6
        // stays, being 14 seconds old.
        auto oldest = m_CachedEntries.begin();
        for (; oldest != m_CachedEntries.end() && i_Now - oldest->Time >= TimedPoolManager::c_POOLING_DELAY; ++oldest)
            m_PooledEntries.push_back(std::move(oldest->Object));
        m_CachedEntries.erase(m_CachedEntries.begin(), oldest);
    }

    Entry m_FactoryObject;
    std::vector<CachedEntry> m_CachedEntries;  ///< Handed out, oldest first.
    std::vector<Entry> m_PooledEntries;        ///< Reclaimed; the last is handed out next.
};

class Pool {
public:
    /// Starts the thread, once in a run.
    void StartPool()
    {
        if (std::exchange(m_CleanupStarted, true))
            return;
        // The new thread first waits for the lock, which createObject still holds here.
        m_Thread = std::jthread([this](std::stop_token i_Quitting) { cleanUpLoop(i_Quitting); });
    }

    bool IsRunning() const { return m_Thread.joinable(); }

    /// The caller holds the lock.
    void Reclaim()
    {
        const float now = m_CurrTime();
        for (auto& [type, shelf] : m_Shelves)
            shelf.Reclaim(now);
    }

    std::mutex m_Lock;
    std::unordered_map<std::type_index, Shelf> m_Shelves;
    std::function<float()> m_CurrTime = [start = Clock::now()] {
        return std::chrono::duration<float>(Clock::now() - start).count();
    };

private:
    void cleanUpLoop(const std::stop_token& i_Quitting)
    {
        std::condition_variable_any sleep;
        std::unique_lock lock(m_Lock);
        while (!i_Quitting.stop_requested()) {
            Reclaim();
            // Waiting frees the lock, so requests go on between passes. The predicate is always
            // false, so a stray wake-up doesn't cut the pause short; a stop request does, and the
            // thread ends at once.
            sleep.wait_for(lock, i_Quitting, std::chrono::seconds(TimedPoolManager::c_POOLING_DELAY),
                           [] { return false; });
        }
    }

    bool m_CleanupStarted = false;
    std::jthread m_Thread;  // Last, so that it has ended before what it uses is destroyed.
};

engine::PerRun<Pool> s_Pool;

}  // namespace

void TimedPoolManager::RegisterTypeForFactory(std::type_index i_Type, std::unique_ptr<IFactoryObject> i_Object)
{
    const std::scoped_lock lock(s_Pool->m_Lock);
    s_Pool->m_Shelves[i_Type].m_FactoryObject = std::move(i_Object);
}

bool TimedPoolManager::IsRegistered(std::type_index i_Type)
{
    const std::scoped_lock lock(s_Pool->m_Lock);
    // Only registration creates a shelf, so having one means having a prototype.
    return s_Pool->m_Shelves.contains(i_Type);
}

int TimedPoolManager::PooledCount(std::type_index i_Type)
{
    const std::scoped_lock lock(s_Pool->m_Lock);
    const auto shelf = s_Pool->m_Shelves.find(i_Type);
    return shelf == s_Pool->m_Shelves.end() ? 0 : static_cast<int>(shelf->second.m_PooledEntries.size());
}

bool TimedPoolManager::IsCleanupRunning()
{
    return s_Pool->IsRunning();
}

void TimedPoolManager::SetClock(std::function<float()> i_Clock)
{
    // The clock is called with this lock held, so a replacement must not call back into the pool.
    const std::scoped_lock lock(s_Pool->m_Lock);
    s_Pool->m_CurrTime = std::move(i_Clock);
}

void TimedPoolManager::Reclaim()
{
    const std::scoped_lock lock(s_Pool->m_Lock);
    s_Pool->Reclaim();
}

IFactoryObject* TimedPoolManager::createObject(const std::type_info& i_Type)
{
    // This check must come before the lock below: IsRegistered takes the same mutex, which is not
    // recursive. Shelves are never removed, so the later at() finds its entry.
    if (!IsRegistered(i_Type)) {
        engine::Log::Error("Couldn't find object of type {0}. Ensure that you have register such type before usage.",
                           engine::FullTypeName(i_Type));
        return nullptr;
    }

    const std::scoped_lock lock(s_Pool->m_Lock);
    Shelf& shelf = s_Pool->m_Shelves.at(i_Type);
    shelf.m_CachedEntries.push_back({shelf.TakeEntry(), s_Pool->m_CurrTime()});
    // With 25 out nothing starts; the 26th starts the thread.
    if (std::ssize(shelf.m_CachedEntries) > c_MIN_TO_START_POOL)
        s_Pool->StartPool();
    // The vector may grow and move its entries, but the object stays where it is on the heap, so
    // the pointer holds.
    return shelf.m_CachedEntries.back().Object.get();
}

}  // namespace MirvaneSDKSlim::Analytics
