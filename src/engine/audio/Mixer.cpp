#include "engine/audio/Mixer.h"

#include "engine/base/Errors.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <tuple>

namespace engine {
namespace {

constexpr int c_STEREO = 2;
/// Makes up for what a centred sound loses by being spread over both speakers, and brings a busy hall to about
/// -23 dB RMS; the limiter catches the peaks that this lifts over full scale.
constexpr float c_MASTER_GAIN = 2.4f;

/// A burst of one sound, such as a pile of pickups collected at once, sums to a roar, and what starts in one frame adds
/// up in step. So a one-shot is left out while its clip still plays this many times, or while one of its family began
/// less than this long ago.
constexpr int c_COPIES = 3;
constexpr float c_FAMILY_SPACING_SECONDS = 0.05f;

void ignoreAlsaError(const char* /*i_File*/, int /*i_Line*/, const char* /*i_Function*/, int /*i_Error*/,
                     const char* /*i_Format*/, ...)
{}

/// A machine without a sound card is normal, and the game says so in one line. Without this the sound libraries print
/// nine lines of errors on the way to the same answer. The ALSA library is looked up rather than linked: a machine may
/// have none.
void quietenSoundLibraries()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

/// OpenAL lists its resamplers from worst to best. The default one makes our 24 kHz clips hiss.
ALint bestResampler()
{
    return alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
}

/// OpenAL takes buffers from any thread.
ALuint makeBuffer(const AudioClip& i_Clip)
{
    const Waveform samples = i_Clip.Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.Channels == c_STEREO ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.Samples.data(),
                 static_cast<ALsizei>(samples.Samples.size() * sizeof(std::int16_t)), samples.FramesPerSecond);
    return buffer;
}

bool isPlaying(ALuint i_Source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(i_Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice()
{
    quietenSoundLibraries();
    return open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::OpenCapture()
{
    return open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_SHORT_SOFT, ALC_FREQUENCY, c_CAPTURE_FRAMES_PER_SECOND});
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* i_Device, std::vector<int> i_Attributes)
{
    if (!i_Device)
        return nullptr;

    i_Attributes.insert(i_Attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(i_Device, i_Attributes.data());
    if (!context) {
        alcCloseDevice(i_Device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(i_Device, context));
}

Mixer::Mixer(ALCdevice* i_Device, ALCcontext* i_Context) : m_Device(i_Device), m_Context(i_Context)
{
    alcMakeContextCurrent(m_Context);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, c_MASTER_GAIN);
    for (Channel& channel : m_Channels) {
        alGenSources(1, &channel.Source);
        alSourcei(channel.Source, AL_SOURCE_RESAMPLER_SOFT, bestResampler());
    }
}

Mixer::~Mixer()
{
    for (const Channel& channel : m_Channels)
        alDeleteSources(1, &channel.Source);
    for (const auto& [name, buffer] : m_Buffers)
        try {
            const ALuint id = buffer.get();
            alDeleteBuffers(1, &id);
        } catch (const DataError&) {
            // A clip whose file went bad after it was checked: it has no buffer.
        }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

Voice Mixer::Start(const AudioClip& i_Clip, const VoiceSettings& i_Settings)
{
    const unsigned buffer = bufferOf(i_Clip);
    if (!i_Settings.IsLooping && isCrowded(buffer, i_Clip.Family()))
        return {};
    Channel& channel = leastMissedChannel();
    channel.Serial = ++m_LastSerial;
    alSourceStop(channel.Source);
    channel.Buffer = buffer;
    channel.Family = i_Clip.Family();
    alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(channel, i_Settings);
    alSourcePlay(channel.Source);
    return {channel.Serial};
}

void Mixer::Adjust(Voice i_Voice, const VoiceSettings& i_Settings)
{
    if (Channel* channel = find(i_Voice); channel && channel->Settings != i_Settings)
        apply(*channel, i_Settings);
}

void Mixer::Stop(Voice i_Voice)
{
    // OpenAL ramps a change of gain. The silent rest of the clip plays out unless its channel is needed.
    if (Channel* channel = find(i_Voice)) {
        apply(*channel, {.Gain = 0, .Pitch = channel->Settings.Pitch});
        channel->Serial = 0;
    }
}

void Mixer::SetPaused(bool i_IsPaused)
{
    (i_IsPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_Device);
}

void Mixer::Render(int i_Frames, Waveform& i_Recording)
{
    const std::size_t end = i_Recording.Samples.size();
    i_Recording.Channels = c_STEREO;
    i_Recording.FramesPerSecond = c_CAPTURE_FRAMES_PER_SECOND;
    i_Recording.Samples.resize(end + static_cast<std::size_t>(c_STEREO * i_Frames));
    alcRenderSamplesSOFT(m_Device, i_Recording.Samples.data() + end, i_Frames);
}

void Mixer::apply(Channel& i_Channel, const VoiceSettings& i_Settings)
{
    i_Channel.Settings = i_Settings;
    alSourcef(i_Channel.Source, AL_GAIN, i_Settings.Gain);
    alSourcef(i_Channel.Source, AL_PITCH, i_Settings.Pitch);
    alSourcei(i_Channel.Source, AL_LOOPING, i_Settings.IsLooping);
    // OpenAL is right-handed: its listener looks down -z.
    alSource3f(i_Channel.Source, AL_POSITION, i_Settings.Direction.x, i_Settings.Direction.y, -i_Settings.Direction.z);
}

Mixer::Channel* Mixer::find(Voice i_Voice)
{
    const auto channel = std::ranges::find(m_Channels, i_Voice.Serial, &Channel::Serial);
    return i_Voice.Serial != 0 && channel != m_Channels.end() ? &*channel : nullptr;
}

bool Mixer::isCrowded(unsigned i_Buffer, std::string_view i_Family) const
{
    int copies = 0;
    for (const Channel& channel : m_Channels) {
        if (channel.Serial == 0 || channel.Family != i_Family || !isPlaying(channel.Source))
            continue;
        ALfloat seconds = 0;
        alGetSourcef(channel.Source, AL_SEC_OFFSET, &seconds);
        if (seconds < c_FAMILY_SPACING_SECONDS || (channel.Buffer == i_Buffer && ++copies == c_COPIES))
            return true;
    }
    return false;
}

Mixer::Channel& Mixer::leastMissedChannel()
{
    for (Channel& channel : m_Channels)
        if (!isPlaying(channel.Source))
            return channel;
    return *std::ranges::min_element(m_Channels, {}, [](const Channel& i_Channel) {
        return std::tuple(i_Channel.Settings.IsLooping, i_Channel.Serial);
    });
}

void Mixer::Prepare(const AudioClip& i_Clip)
{
    if (!m_Buffers.contains(i_Clip.Name()))
        m_Buffers.emplace(i_Clip.Name(), std::async(std::launch::async, makeBuffer, i_Clip));
}

unsigned Mixer::bufferOf(const AudioClip& i_Clip)
{
    if (const auto known = m_Buffers.find(i_Clip.Name()); known != m_Buffers.end())
        return known->second.get();
    std::promise<unsigned> made;
    made.set_value(makeBuffer(i_Clip));
    return m_Buffers.emplace(i_Clip.Name(), made.get_future()).first->second.get();
}

}  // namespace engine
