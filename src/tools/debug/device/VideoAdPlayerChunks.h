#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VideoPlayer;
}

/// Checks playback from the data folder: writes a video there at its start, and plays it over and over.
/// A file that cannot be written throws.
class VideoAdPlayerChunks final : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> VideoPlayer;
    std::string base64video;  ///< An MP4 file; unless set, the sample video.

    void DownloadBase64Immediate();
    void OpenPersistentPath();
    void CreateBase64Chunks();
    /// Writes the text's first five pieces to part_0.txt and on; nothing for a size of 0 or less.
    void ConvertToStringChunks(std::string_view i_Base64Video, int i_ChunkSize);

private:
    void ValidateHook() override;
    void StartHook() override { DownloadBase64Immediate(); }
    void FrameHook() override;
};
