#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace engine {

/// Names a sound that was started. Harmless once that sound has ended.
struct Voice {
    std::uint64_t Serial = 0;  ///< Counts the sounds started; 0 names none.
};

struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool IsLooping = false;
    Vec3 Direction = c_ZERO;  ///< From the listener, x right and z ahead; zero is the middle.

    bool operator==(const VoiceSettings&) const = default;
};

/// Mixes sounds on OpenAL, through a limiter so that a busy mix never clips. One at a time in a process.
class Mixer {
public:
    static constexpr int c_CAPTURE_FRAMES_PER_SECOND = 48'000;

    /// A mixer that plays on the default device; null when there is none.
    static std::unique_ptr<Mixer> OpenDevice();
    /// A mixer that is heard only through Render; null when OpenAL cannot do that.
    static std::unique_ptr<Mixer> OpenCapture();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The clip must not be empty. Its samples are read when it is first played or prepared, and kept only by the
    /// device. With every voice busy the oldest gives way, loops last. A one-shot whose clip already plays a few times,
    /// or one of whose family began a moment ago, is left out: the voice answered then names none.
    Voice Start(const AudioClip& i_Clip, const VoiceSettings& i_Settings);
    /// Reads the clip's samples on a thread of its own, so that its first start need not wait for a long file.
    void Prepare(const AudioClip& i_Clip);
    void Adjust(Voice i_Voice, const VoiceSettings& i_Settings);
    /// Fades out over a few milliseconds, since a sudden stop clicks.
    void Stop(Voice i_Voice);

    /// Holds every sound where it is; the device's thread sleeps meanwhile.
    void SetPaused(bool i_IsPaused);
    /// Appends the next frames of a capturing mixer to a stereo waveform.
    void Render(int i_Frames, Waveform& i_Recording);

private:
    static constexpr std::size_t c_VOICES = 48;

    struct Channel {
        unsigned Source = 0;
        unsigned Buffer = 0;
        std::string Family;
        std::uint64_t Serial = 0;
        VoiceSettings Settings;
    };

    Mixer(ALCdevice_struct* i_Device, ALCcontext_struct* i_Context);

    static std::unique_ptr<Mixer> open(ALCdevice_struct* i_Device, std::vector<int> i_Attributes);
    static void apply(Channel& i_Channel, const VoiceSettings& i_Settings);
    Channel* find(Voice i_Voice);
    bool isCrowded(unsigned i_Buffer, std::string_view i_Family) const;
    Channel& leastMissedChannel();
    unsigned bufferOf(const AudioClip& i_Clip);

    ALCdevice_struct* m_Device;
    ALCcontext_struct* m_Context;
    std::array<Channel, c_VOICES> m_Channels;
    std::map<std::string, std::shared_future<unsigned>, std::less<>> m_Buffers;  ///< By the clips' names.
    std::uint64_t m_LastSerial = 0;
};

}  // namespace engine
