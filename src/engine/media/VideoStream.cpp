/*
 * Hands pictures from a decoding thread to the caller through a short queue under m_Lock. The
 * thread loops over the file, queues each picture and sleeps while the queue is full; TakeFrame
 * removes what is due and wakes it. An exception ends the thread and stays in the status as its
 * Error.
 */
#include "engine/media/VideoStream.h"

#include "engine/media/LazyModule.h"

namespace engine {
namespace {

constexpr std::size_t c_FRAMES_AHEAD = 4;

}  // namespace

// m_Worker is the last member, so the thread starts after the lock and queue exist, and is stopped
// and joined before they are destroyed.
VideoStream::VideoStream(const std::string& i_File)
    : m_Worker([this, i_File](std::stop_token i_Stop) {
          try {
              decode(i_File, i_Stop);
          } catch (const std::exception& error) {
              const std::scoped_lock lock(m_Lock);
              m_Status.Error = i_File + ": " + error.what();
          }
      })
{}

VideoStream::Status VideoStream::CurrentStatus() const
{
    const std::scoped_lock lock(m_Lock);
    return m_Status;
}

std::optional<VideoFrame> VideoStream::TakeFrame(double i_Seconds)
{
    const std::scoped_lock lock(m_Lock);
    std::optional<VideoFrame> newest;
    for (; !m_Frames.empty() && m_Frames.front().Seconds <= i_Seconds; m_Frames.pop_front())
        newest = std::move(m_Frames.front());
    if (newest)
        m_FrameTaken.notify_one();
    return newest;
}

void VideoStream::decode(const std::string& i_File, const std::stop_token& i_Stop)
{
    std::unique_ptr<VideoDecoder> decoder;
    reinterpret_cast<decltype(&OpenVideo)>(FindModuleFunction("velvet-video", "OpenVideo"))(i_File, decoder);

    for (int pass = 0;; ++pass) {
        std::optional<VideoFrame> frame = decoder->Next();
        if (!frame)
            throw std::runtime_error("The video has no pictures");
        for (; frame; frame = decoder->Next()) {
            // Keeps time rising across passes: in a 10-second file, second 3 of pass 1 becomes 13.
            frame->Seconds += pass * decoder->Duration();
            if (!deliver(std::move(*frame), decoder->Duration(), i_Stop))
                return;
        }
        decoder->Rewind();
    }
}

bool VideoStream::deliver(VideoFrame i_Frame, double i_Duration, const std::stop_token& i_Stop)
{
    std::unique_lock lock(m_Lock);
    // Queued before the wait, so Duration turns non-zero only together with a first picture. The
    // fourth picture in the queue makes the thread wait.
    m_Frames.push_back(std::move(i_Frame));
    m_Status.Duration = i_Duration;
    m_FrameTaken.wait(lock, i_Stop, [this] { return m_Frames.size() < c_FRAMES_AHEAD; });
    return !i_Stop.stop_requested();
}

}  // namespace engine
