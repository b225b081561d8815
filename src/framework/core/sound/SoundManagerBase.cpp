/*
 * Keeps the mute switches in StorageManager and copies them to the audio sources. SetMusicMute and
 * SetSFXMute store first and then refresh the sources, which read the stored value back. PlaySFX
 * and PlayUIClickSound do not look at the switch themselves but rely on the muted state of their
 * source, so a switch that is stored without a refresh leaves them as they were.
 */
#include "framework/core/sound/SoundManagerBase.h"

#include "framework/core/flow/GameManagerBase.h"
#include "framework/core/storage/StorageManager.h"

namespace MirvaneSDKSlim::inline SoundManagerV1 {

void SoundManagerBase::EnableHook()
{
    // The member is virtual, so an override in a derived class is what the event calls.
    GameManagerBase::OnGameReset.Add(this, &SoundManagerBase::OnGameReset);
}

void SoundManagerBase::DisableHook()
{
    GameManagerBase::OnGameReset.Remove(this, &SoundManagerBase::OnGameReset);
}

bool SoundManagerBase::IsMusicMuted() const
{
    return StorageManager::Instance()->IsMusicMuted();
}

bool SoundManagerBase::IsSFXMuted() const
{
    return StorageManager::Instance()->IsSFXMuted();
}

void SoundManagerBase::SetIsMusicMuted(bool i_IsMuted)
{
    StorageManager::Instance()->IsMusicMuted.Set(i_IsMuted);
}

void SoundManagerBase::SetIsSFXMuted(bool i_IsMuted)
{
    StorageManager::Instance()->IsSFXMuted.Set(i_IsMuted);
}

void SoundManagerBase::SetMusicMute(bool i_IsMute)
{
    SetIsMusicMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::SetSFXMute(bool i_IsMute)
{
    SetIsSFXMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::UpdateAudioSourcesMuteState()
{
    if (MusicSource)
        MusicSource->SetMuted(IsMusicMuted());
    for (const auto& source : {SFXGameAudioSource, SFXUIAudioSource})
        if (source)
            source->SetMuted(IsSFXMuted());
}

void SoundManagerBase::PlayUIClickSound()
{
    if (SFXUIAudioSource)
        SFXUIAudioSource->PlayOneShot(UIClickSFX);
}

void SoundManagerBase::PlaySFX(const engine::AudioClip& i_Clip, float i_Pitch, float i_VolumeScale)
{
    // Returns before the source's pitch is changed for a clip that would not be heard.
    if (i_VolumeScale <= 0)
        return;
    SFXGameAudioSource->SetPitch(i_Pitch);
    SFXGameAudioSource->PlayOneShot(i_Clip, i_VolumeScale);
}

void SoundManagerBase::PlayMusic(const engine::AudioClip& i_Clip)
{
    // The clip goes in first, because PlayMusic() starts whatever the source holds.
    MusicSource->SetClip(i_Clip);
    PlayMusic();
}

}  // namespace MirvaneSDKSlim::inline SoundManagerV1
