/*
 * Keeps a list of the sounds under way and advances it by the unscaled clock, while the mixer, if
 * there is one, only follows. A sound is listed even when the mixer gives it no voice, so
 * IsPlaying does not depend on the output. The gain, pitch and direction come from settingsOf, at
 * the start and again in each late frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Above zero, so that Position moves on with the clock and a sound that does not loop reaches its
// end.
constexpr float c_LOWEST_PITCH = 0.1f;
constexpr float c_HIGHEST_PITCH = 4;

// An empty clip adds no sound, so the loop ends at its first test.
Routine destroyWhenSilent(AudioSource* i_Source)
{
    while (i_Source->IsPlaying())
        co_await NextFrame();
    i_Source->Owner()->Destroy();
}

}  // namespace

void AudioSource::SetClip(AudioClip i_Clip)
{
    m_Clip = std::move(i_Clip);
    if (Mixer* mixer = Audio::Get().Output(); mixer && m_Clip)
        mixer->Prepare(m_Clip);
}

void AudioSource::PlayClipAtPoint(const AudioClip& i_Clip, const Vec3& i_Position, float i_Volume)
{
    SceneObject* object = SceneObject::Create("One shot audio");
    object->SetPosition(i_Position);
    auto* source = object->Add<AudioSource>();
    source->SetRange(Range());
    source->PlayOneShot(i_Clip, i_Volume);
    source->StartRoutine(destroyWhenSilent(source));
}

void AudioSource::SetPitch(float i_Pitch)
{
    m_Pitch = std::clamp(i_Pitch, c_LOWEST_PITCH, c_HIGHEST_PITCH);
}

void AudioSource::Play()
{
    // Only the source's own clip has no one-shot pitch, and as Play removes the earlier one there
    // is at most one such entry. One-shots play on.
    if (const auto own = std::ranges::find(m_Sounds, std::optional<float>(), &Sound::OneShotPitch);
        own != m_Sounds.end()) {
        silence(*own);
        m_Sounds.erase(own);
    }
    start(m_Clip, 1, std::nullopt);
}

void AudioSource::PlayOneShot(const AudioClip& i_Clip, float i_VolumeScale)
{
    start(i_Clip, std::max(i_VolumeScale, 0.f), m_Pitch);
}

void AudioSource::Stop()
{
    std::ranges::for_each(m_Sounds, silence);
    m_Sounds.clear();
}

void AudioSource::EnableHook()
{
    if (m_PlayOnEnable)
        Play();
}

void AudioSource::LateFrameHook()
{
    for (Sound& sound : m_Sounds) {
        const VoiceSettings settings = settingsOf(sound);
        sound.Position += Time::UnscaledDelta() * settings.Pitch;
        // Wraps a loop below Length, so the erase at the end spares it: in a 1.5 s clip, 1.6
        // becomes 0.1.
        if (settings.IsLooping)
            sound.Position = std::fmod(sound.Position, sound.Length);
        if (Mixer* mixer = Audio::Get().Output())
            mixer->Adjust({sound.Voice}, settings);
    }
    // The device runs a little behind this clock, so a voice is left to end by itself.
    std::erase_if(m_Sounds, [](const Sound& i_Sound) { return i_Sound.Position >= i_Sound.Length; });
}

void AudioSource::start(const AudioClip& i_Clip, float i_VolumeScale, std::optional<float> i_OneShotPitch)
{
    if (!i_Clip || !IsLive())
        return;
    Sound sound{i_Clip.Length(), i_VolumeScale, i_OneShotPitch};
    if (Mixer* mixer = Audio::Get().Output())
        sound.Voice = mixer->Start(i_Clip, settingsOf(sound)).Serial;
    m_Sounds.push_back(sound);
}

void AudioSource::silence(const Sound& i_Sound)
{
    if (Mixer* mixer = Audio::Get().Output())
        mixer->Stop({i_Sound.Voice});
}

VoiceSettings AudioSource::settingsOf(const Sound& i_Sound) const
{
    VoiceSettings settings{.Gain = m_IsMuted ? 0 : m_Volume * i_Sound.VolumeScale,
                           .Pitch = i_Sound.OneShotPitch.value_or(m_Pitch),
                           .IsLooping = m_IsLooping && !i_Sound.OneShotPitch};
    if (const AudioListener* listener = AudioListener::Current(); listener && m_Range) {
        const Vec3 offset = Owner()->Position() - listener->Owner()->Position();
        // With the default range, 42.5 m is halfway from 25 to 60, so the gain is halved.
        settings.Gain *= 1 - InverseLerp(m_Range->Full, m_Range->Silent, glm::length(offset));
        // Undoes the listener's rotation, which turns the offset from world axes into the
        // listener's own.
        settings.Direction = glm::inverse(listener->Owner()->Rotation()) * offset;
    }
    return settings;
}

}  // namespace engine
