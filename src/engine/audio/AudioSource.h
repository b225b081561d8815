#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

struct VoiceSettings;

/// Plays its clip, and any number of one-shots over it. It is silent while not live, and disabling stops it.
/// Whether it is playing follows the unscaled clock alone, so the game is the same with and without a device.
class AudioSource final : public Component {
public:
    /// Distances from the listener, in metres.
    struct Range {
        float Full = 25;    ///< Up to here the sound has its whole volume.
        float Silent = 60;  ///< It fades evenly to nothing here.
    };

    bool m_PlayOnEnable = false;

    /// Plays once from a place in the world, on an object that removes itself afterwards.
    static void PlayClipAtPoint(const AudioClip& i_Clip, const Vec3& i_Position, float i_Volume = 1);

    const AudioClip& Clip() const { return m_Clip; }
    /// Counts from the next Play, and has the device read its samples meanwhile.
    void SetClip(AudioClip i_Clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float i_Volume) { m_Volume = Clamp01(i_Volume); }
    float Pitch() const { return m_Pitch; }
    /// A factor of speed and frequency. One-shots keep the pitch that they started with.
    void SetPitch(float i_Pitch);
    bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool i_IsLooping) { m_IsLooping = i_IsLooping; }
    bool IsMuted() const { return m_IsMuted; }
    /// A muted source plays on, unheard.
    void SetMuted(bool i_IsMuted) { m_IsMuted = i_IsMuted; }
    /// With a range the sound comes from the object's place; without, as at first, from everywhere.
    void SetRange(std::optional<Range> i_Range) { m_Range = i_Range; }

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& i_Clip, float i_VolumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// True while the clip or a one-shot has not ended, muted or not.
    bool IsPlaying() const { return !m_Sounds.empty(); }

private:
    struct Sound {
        float Length;
        float VolumeScale;
        std::optional<float> OneShotPitch;  ///< None for the source's own clip.
        float Position = 0;
        uint64_t Voice = 0;
    };

    void EnableHook() override;
    void DisableHook() override { Stop(); }
    void LateFrameHook() override;

    void start(const AudioClip& i_Clip, float i_VolumeScale, std::optional<float> i_OneShotPitch);
    static void silence(const Sound& i_Sound);
    VoiceSettings settingsOf(const Sound& i_Sound) const;

    AudioClip m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_IsLooping = false;
    bool m_IsMuted = false;
    std::optional<Range> m_Range;
    std::vector<Sound> m_Sounds;
};

}  // namespace engine
