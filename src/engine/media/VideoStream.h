#pragma once

#include "engine/media/modules/VideoModule.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

/// Decodes an MP4 file a few pictures ahead on a thread of its own. After the last picture it goes on with the first,
/// and its clock runs on, so that playing again needs no wait.
class VideoStream {
public:
    struct Status {
        double Duration = 0;  ///< Seconds of one pass; 0 until the first picture is ready.
        std::string Error;    ///< Why decoding has stopped; empty while all is well.
    };

    explicit VideoStream(const std::string& i_File);

    Status CurrentStatus() const;
    /// Takes the newest picture that is due at that time, dropping older ones; nothing when no new one is due.
    std::optional<VideoFrame> TakeFrame(double i_Seconds);

private:
    void decode(const std::string& i_File, const std::stop_token& i_Stop);
    /// Waits for room in the queue. False when the stream is being destroyed.
    bool deliver(VideoFrame i_Frame, double i_Duration, const std::stop_token& i_Stop);

    mutable std::mutex m_Lock;
    std::condition_variable_any m_FrameTaken;
    std::deque<VideoFrame> m_Frames;
    Status m_Status;
    std::jthread m_Worker;
};

}  // namespace engine
