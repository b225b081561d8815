#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VideoPlayer;
}

namespace MirvaneSDKSlim {

/// Fetches a promotional video as base64 text, keeps it in the data folder, and plays it, showing its first child.
/// Whatever goes wrong, nothing plays and an earlier file stays whole.
class VideoAdPlayer final : public engine::Component {
public:
    static constexpr const char* k_AdName = "VideoAd.mp4";

    engine::Ref<engine::VideoPlayer> VideoPlayer;  ///< Unless set, the first on or below its object.
    bool PlayWhenReady = true;
    std::string VideoAdUrlBase64;  ///< http or https. Empty for no video.
    std::string VideoAdUrlMP4;     ///< Not read: the video comes as base64 only.

private:
    void ValidateHook() override;
    void StartHook() override;
    void FrameHook() override;

    engine::Routine download();
};

}  // namespace MirvaneSDKSlim
