#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class VideoStream;

/// Plays the pictures of an MP4 file into a texture, by the unscaled clock. Show it with Sprite::FromTexture.
/// A file that cannot be played logs an error and leaves the player stopped.
class VideoPlayer final : public Component {
public:
    bool m_PlayOnEnable = false;
    bool m_IsLooping = false;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Url() const { return m_Url; }
    /// "file://" and a path. Stops what was playing, and with m_PlayOnEnable a live player starts the new video.
    void SetUrl(std::string i_Url);
    /// The same for an asset: "sample" is assets/video/sample.mp4. Throws DataError when it is missing.
    void SetClip(std::string_view i_Name);

    /// Opens the file in the background; IsPrepared turns true in a later frame, with the first picture in the texture.
    void Prepare();
    bool IsPrepared() const { return m_Duration > 0; }
    /// Prepares first if need be. At its end the video stops playing but stays prepared, and can be played again.
    void Play();
    bool IsPlaying() const { return m_WantsToPlay && IsPrepared(); }
    /// Also lets go of the file, as disabling does.
    void Stop();

    /// Always the same texture: one black pixel until a picture has come.
    const TexturePtr& Output() const { return m_Output; }

private:
    void EnableHook() override;
    void DisableHook() override { Stop(); }
    void LateFrameHook() override;

    void advance();
    void showDuePicture();

    std::string m_Url;
    TexturePtr m_Output;
    std::unique_ptr<VideoStream> m_Stream;
    bool m_WantsToPlay = false;
    double m_Duration = 0;
    int m_Pass = 0;
    double m_Position = 0;  ///< Seconds into the pass.
};

}  // namespace engine
