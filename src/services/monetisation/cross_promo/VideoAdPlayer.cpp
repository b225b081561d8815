/*
 * Downloads base64 text once at the start, decodes it into a file, and hands that file to the
 * video player. The routine waits frame by frame for the reply; meanwhile the frame hook polls
 * until the player is prepared, then reveals the child object and plays.
 */
#include "services/monetisation/cross_promo/VideoAdPlayer.h"

#include "engine/base/Base64.h"
#include "engine/base/Files.h"
#include "engine/media/HttpRequest.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace MirvaneSDKSlim {

void VideoAdPlayer::ValidateHook()
{
    if (!VideoPlayer)
        VideoPlayer = GetInChildren<engine::VideoPlayer>();
}

void VideoAdPlayer::StartHook()
{
    if (!VideoAdUrlBase64.empty())
        StartRoutine(download());
}

void VideoAdPlayer::FrameHook()
{
    if (!PlayWhenReady || !VideoPlayer || !VideoPlayer->IsPrepared() || VideoPlayer->IsPlaying())
        return;
    Owner()->Child(0)->SetActive(true);
    VideoPlayer->Play();
}

Routine VideoAdPlayer::download()
{
    const HttpRequest request(VideoAdUrlBase64);
    while (!request.IsDone())
        co_await NextFrame();
    if (!request.Response().IsSuccess())
        co_return;

    const auto video = DecodeBase64(request.Response().Body);
    const std::string path = DataFolder::Path() + "/" + k_AdName;
    // The tests must keep this order: *video may only be read once a value is known to exist, and
    // the file is written last, after the text has proved decodable and not empty.
    if (!video || video->empty() || !WriteFile(path, *video))
        co_return;
    VideoPlayer->SetUrl("file://" + path);
    VideoPlayer->Prepare();
}

}  // namespace MirvaneSDKSlim
