#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"

namespace MirvaneSDKSlim {

class SoundManager;

inline namespace SoundManagerV1 {

/// Plays music and effects, and keeps its sources in step with the stored mute switches.
class SoundManagerBase : public Singleton<SoundManager> {
public:
    engine::Ref<engine::AudioSource> MusicSource;
    engine::Ref<engine::AudioSource> SFXGameAudioSource;
    engine::Ref<engine::AudioSource> SFXUIAudioSource;
    engine::AudioClip UIClickSFX;

    int ExecutionOrder() const override { return eExecutionOrder::SoundManager; }

    bool IsMusicMuted() const;
    bool IsSFXMuted() const;
    /// These two only store the switch; SetMusicMute and SetSFXMute also apply it.
    void SetIsMusicMuted(bool i_IsMuted);
    void SetIsSFXMuted(bool i_IsMuted);

    virtual void SetMusicMute(bool i_IsMute);
    virtual void SetSFXMute(bool i_IsMute);
    virtual void ToggleMusicMute() { SetMusicMute(!IsMusicMuted()); }
    virtual void ToggleSFXMute() { SetSFXMute(!IsSFXMuted()); }
    void UpdateAudioSourcesMuteState();

    virtual void PlayUIClickSound();
    virtual void PlaySFX(const engine::AudioClip& i_Clip, float i_Pitch, float i_VolumeScale = 1);
    virtual void PlayMusic(const engine::AudioClip& i_Clip);
    virtual void PlayMusic() { MusicSource->Play(); }

protected:
    void OnAwakeEvent() override { UpdateAudioSourcesMuteState(); }
    void EnableHook() override;
    void DisableHook() override;

    virtual void OnGameReset() {}
};

}  // namespace SoundManagerV1
}  // namespace MirvaneSDKSlim
