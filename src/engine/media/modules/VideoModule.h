#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct VideoFrame {
    Bitmap Picture;
    double Seconds = 0;  ///< When it comes on screen.
};

/// Reads the pictures of one MP4 file. Every operation throws std::runtime_error when the file is damaged.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual double Duration() const = 0;  ///< Seconds, above zero.
    /// The next picture; nothing after the last.
    virtual std::optional<VideoFrame> Next() = 0;
    virtual void Rewind() = 0;
};

/// The entry of the module velvet-video.
extern "C" [[gnu::visibility("default")]] void OpenVideo(const std::string& i_File,
                                                         std::unique_ptr<VideoDecoder>& i_Decoder);

}  // namespace engine
