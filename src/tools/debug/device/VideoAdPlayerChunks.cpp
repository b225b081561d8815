#include "tools/debug/device/VideoAdPlayerChunks.h"

#include "engine/base/Base64.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Services.h"
#include "platform/device/AddressOpener.h"

using namespace engine;

namespace {

constexpr int c_CHUNK_SIZE = 600'000;
constexpr int c_MOST_CHUNKS = 5;

void write(const std::string& i_Path, std::string_view i_Bytes)
{
    if (!WriteFile(i_Path, i_Bytes))
        throw std::runtime_error(i_Path + " cannot be written");
}

}  // namespace

void VideoAdPlayerChunks::ValidateHook()
{
    if (base64video.empty())
        base64video = EncodeBase64(Assets::Read("video/sample.mp4"));
}

void VideoAdPlayerChunks::FrameHook()
{
    if (VideoPlayer->IsPrepared() && !VideoPlayer->IsPlaying())
        VideoPlayer->Play();
}

void VideoAdPlayerChunks::DownloadBase64Immediate()
{
    const auto video = DecodeBase64(base64video);
    Require(video.has_value(), "the test video is not base64: set base64video to a whole, padded text");
    const std::string path = DataFolder::Path() + "/videoad.mp4";
    write(path, *video);
    VideoPlayer->SetUrl("file://" + path);
    VideoPlayer->Prepare();
}

void VideoAdPlayerChunks::OpenPersistentPath()
{
    Services::Get<platform::AddressOpener>().Open("file://" + DataFolder::Path());
}

void VideoAdPlayerChunks::CreateBase64Chunks()
{
    ConvertToStringChunks(base64video, c_CHUNK_SIZE);
}

void VideoAdPlayerChunks::ConvertToStringChunks(std::string_view i_Base64Video, int i_ChunkSize)
{
    for (int index = 0; index < c_MOST_CHUNKS && i_ChunkSize > 0 && !i_Base64Video.empty(); ++index) {
        const std::string_view piece = i_Base64Video.substr(0, i_ChunkSize);
        write(Format("{0}/part_{1}.txt", DataFolder::Path(), index), piece);
        i_Base64Video.remove_prefix(piece.size());
    }
}
