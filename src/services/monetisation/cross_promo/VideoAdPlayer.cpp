#include "services/monetisation/cross_promo/VideoAdPlayer.h"

#include "engine/base/Files.h"
#include "engine/media/HttpRequest.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace MirvaneSDKSlim {

namespace {

// White space is skipped. None for anything that is not whole, padded base64.
std::optional<std::string> decodeBase64(std::string i_Text)
{
    constexpr std::string_view k_Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int c_DIGIT_BITS = 6;
    constexpr int c_BYTE_BITS = 8;

    std::erase_if(i_Text, [](unsigned char i_Character) { return std::isspace(i_Character); });
    const size_t digitCount = i_Text.find_last_not_of('=') + 1;
    if (i_Text.size() % 4 != 0 || i_Text.size() - digitCount > 2)
        return std::nullopt;

    std::string bytes;
    size_t bits = 0;
    int bitCount = 0;
    for (const char character : std::string_view(i_Text).substr(0, digitCount)) {
        const size_t digit = k_Digits.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << c_DIGIT_BITS | digit;
        bitCount += c_DIGIT_BITS;
        if (bitCount >= c_BYTE_BITS) {
            bitCount -= c_BYTE_BITS;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace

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

    const auto video = decodeBase64(request.Response().Body);
    const std::string path = DataFolder::Path() + "/" + k_AdName;
    if (!video || video->empty() || !WriteFile(path, *video))
        co_return;
    VideoPlayer->SetUrl("file://" + path);
    VideoPlayer->Prepare();
}

}  // namespace MirvaneSDKSlim
