/*
 * Gathers submitted preference changes in memory and commits them from a worker thread, which
 * releases m_Mutex while the file is written. Submit merges into m_Waiting and wakes the thread;
 * run lets changes gather for up to c_GATHER_TIME, and commit takes the whole batch. The
 * destructor flushes before it raises m_IsEnding, since run then returns without another commit.
 */
#include "engine/storage/PrefsWriter.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
constexpr std::chrono::milliseconds c_GATHER_TIME{400};
}

// m_Thread is declared last, so the other members are ready when run first touches them.
PrefsWriter::PrefsWriter(std::unique_ptr<PrefsFile> i_File) : m_File(std::move(i_File)), m_Thread([this] { run(); }) {}

PrefsWriter::~PrefsWriter()
{
    Flush();
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void PrefsWriter::Submit(PrefChanges i_Changes, bool i_IsUrgent)
{
    const std::scoped_lock lock(m_Mutex);
    const bool wasIdle = m_Waiting.empty();
    i_Changes.merge(m_Waiting);  // Of two values for one key, the newer stays.
    m_Waiting = std::move(i_Changes);
    m_IsUrgent |= i_IsUrgent && !m_Waiting.empty();
    if (wasIdle || m_IsUrgent)
        m_Changed.notify_all();
}

void PrefsWriter::Flush()
{
    // With nothing waiting, this raises no urgency, and only a commit under way is waited for.
    Submit({}, true);
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_IsUrgent && !m_IsWriting; });
}

bool PrefsWriter::IsAllSaved()
{
    const std::scoped_lock lock(m_Mutex);
    return m_Waiting.empty() && !m_IsWriting;
}

void PrefsWriter::run()
{
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_IsEnding || !m_Waiting.empty(); });
        m_Changed.wait_for(lock, c_GATHER_TIME, [this] { return m_IsEnding || m_IsUrgent; });
        if (m_IsEnding)
            return;
        commit(lock);
        m_Changed.notify_all();
    }
}

void PrefsWriter::commit(std::unique_lock<std::mutex>& io_Lock)
{
    PrefChanges changes = std::exchange(m_Waiting, {});
    const bool isUrgent = std::exchange(m_IsUrgent, false) || m_IsEnding;
    m_IsWriting = true;
    io_Lock.unlock();
    const auto failure = m_File->Commit(changes, isUrgent);
    io_Lock.lock();
    m_IsWriting = false;

    if (!failure)
        return;
    // Changes submitted during the commit are newer, and merge keeps them over the failed ones.
    // Being non-empty again, m_Waiting makes run try once more after the gathering time.
    m_Waiting.merge(changes);
    if (!std::exchange(m_HasReportedFailure, true))
        std::fprintf(stderr, "Progress cannot be saved, and the game will keep trying: %s\n", failure->c_str());
}

}  // namespace engine
