#pragma once

#include "engine/storage/PrefsFile.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// The thread that commits changed preferences, so that no frame waits for the disk. It retries what fails.
class PrefsWriter {
public:
    explicit PrefsWriter(std::unique_ptr<PrefsFile> i_File);
    /// Makes one last attempt at what is left.
    ~PrefsWriter();

    /// The changes stay together. Unless urgent, they wait a moment for more.
    void Submit(PrefChanges i_Changes, bool i_IsUrgent);
    /// Waits until all that was submitted has been tried.
    void Flush();
    bool IsAllSaved();

private:
    void run();
    void commit(std::unique_lock<std::mutex>& io_Lock);

    std::unique_ptr<PrefsFile> m_File;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    PrefChanges m_Waiting;
    bool m_IsUrgent = false;
    bool m_IsWriting = false;
    bool m_IsEnding = false;
    bool m_HasReportedFailure = false;
    std::thread m_Thread;
};

}  // namespace engine
