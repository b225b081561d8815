/*
 * Drives a VideoStream from the frame loop: LateFrameHook polls its status, moves the position on
 * by unscaled time and uploads the picture that is due. A duration above zero, copied from the
 * stream once its first picture is queued, is what counts as prepared. An error, a new address or
 * disabling goes through Stop, which drops the stream, so the next Prepare opens the file again.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/media/VideoStream.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr std::string_view k_FileScheme = "file://";
constexpr Pixel c_OPAQUE_BLACK{0, 0, 0, 255};

}  // namespace

VideoPlayer::VideoPlayer() : m_Output(std::make_shared<Texture>(Bitmap(1, 1, c_OPAQUE_BLACK), Texture::eKind::Stream))
{}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string i_Url)
{
    Stop();
    m_Url = std::move(i_Url);
    if (IsLive() && m_PlayOnEnable)
        Play();
}

void VideoPlayer::SetClip(std::string_view i_Name)
{
    SetUrl(std::string(k_FileScheme) + Assets::PathOf(fmt::format("video/{}.mp4", i_Name)));
}

void VideoPlayer::Prepare()
{
    if (m_Stream)
        return;
    if (m_Url.starts_with(k_FileScheme))
        m_Stream = std::make_unique<VideoStream>(m_Url.substr(k_FileScheme.size()));
    else
        Log::Error("{}: a video's address must begin with {}", m_Url, k_FileScheme);
}

void VideoPlayer::Play()
{
    Prepare();
    m_WantsToPlay = m_Stream != nullptr;
}

void VideoPlayer::Stop()
{
    m_Stream.reset();
    m_WantsToPlay = false;
    m_Duration = m_Position = 0;
    m_Pass = 0;
}

void VideoPlayer::EnableHook()
{
    if (m_PlayOnEnable && !m_Url.empty())
        Play();
}

void VideoPlayer::LateFrameHook()
{
    if (!m_Stream)
        return;
    const VideoStream::Status status = m_Stream->CurrentStatus();
    if (!status.Error.empty()) {
        Log::Error("{}", status.Error);
        return Stop();
    }

    // Read before m_Duration changes, so the frame that finds the stream ready asks for the
    // picture at position 0 without moving the clock.
    const bool wasPrepared = IsPrepared();
    m_Duration = status.Duration;
    if (wasPrepared && m_WantsToPlay)
        advance();
    if (IsPlaying() || IsPrepared() != wasPrepared)
        showDuePicture();
}

void VideoPlayer::advance()
{
    m_Position += Time::UnscaledDelta();
    if (m_Position < m_Duration)
        return;
    // Counted without looping too, because the stream goes on to the next pass by itself; a later
    // Play continues there.
    ++m_Pass;
    m_Position = 0;
    m_WantsToPlay = m_IsLooping;
}

// With a duration of 10, pass 2 and position 1.5 it asks for 21.5 on the stream's running clock.
void VideoPlayer::showDuePicture()
{
    if (std::optional<VideoFrame> frame = m_Stream->TakeFrame(m_Pass * m_Duration + m_Position))
        m_Output->SetPixels(std::move(frame->Picture));
}

}  // namespace engine
