/*
 * Plays effects by two routes. A catalogue sound goes out at once: the named methods pick a
 * category, PlaySFX draws one of its clips and playSFX sends it to a source or to a point in the
 * world. A custom clip is only noted in the fields, and LateFrameHook plays it at the end of the
 * frame through the base class's PlaySFX. That second route then closes itself until enableSound
 * runs, while catalogue sounds carry on.
 */
#include "framework/core/sound/SoundManager.h"

#include "game/hall/config/GameConfig.h"

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

SoundParametersEditor& catalogue()
{
    return GameConfig::Instance()->Sounds;
}

}  // namespace

void SoundManager::PlaySFX(SFXDataCategory& i_Data)
{
    // An empty category has no clip to draw, so it stays silent.
    if (i_Data.Clips.empty())
        return;
    const SFXData& sound = i_Data.GetRandomClip();
    playSFX(sound.Clip, sound.Volume, sound.Pitch,
            sound.IsWorldPosition() ? std::optional(sound.WorldPosition()) : std::nullopt);
}

void SoundManager::playSFX(const AudioClip& i_Clip, float i_Volume, float i_Pitch, std::optional<Vec3> i_Position)
{
    // The mute switch is read at each play, because UpdateAudioSourcesMuteState does not touch
    // SFXSource.
    if (i_Volume <= 0 || IsSFXMuted())
        return;
    if (i_Position) {
        AudioSource::PlayClipAtPoint(i_Clip, *i_Position);
    } else {
        SFXSource->SetPitch(i_Pitch);
        SFXSource->PlayOneShot(i_Clip, i_Volume);
    }
}

void SoundManager::PlayCustomClip(const AudioClip& i_CustomClipSFX, float i_Pitch, float i_Volume)
{
    m_CustomClipSFX = i_CustomClipSFX;
    m_Pitch = i_Pitch;
    m_Volume = i_Volume;
    m_Play = true;
}

void SoundManager::LateFrameHook()
{
    // The exchange must come first: it uses up the request even while playing is disabled. With
    // the tests swapped, a request made during the pause would stay pending and sound once the
    // pause is over.
    if (!std::exchange(m_Play, false) || m_IsPlayDisabled)
        return;
    PlaySFX(m_CustomClipSFX, m_Pitch, m_Volume);
    m_IsPlayDisabled = true;
    CallLater("enableSound", GameConfig::Instance()->GamePlay.Misc.DisableSoundPeriod, &SoundManager::enableSound);
}

// clang-format off
void SoundManager::PlaySteps() { PlaySFX(catalogue().Steps); }
void SoundManager::PlayArcadeMachineEnter() { PlaySFX(catalogue().ArcadeMachineEnter); }
void SoundManager::PlayArcadeMachineExit() { PlaySFX(catalogue().ArcadeMachineExit); }
void SoundManager::PlayCashItemLandOnUnlocking() { PlaySFX(catalogue().CashItemLandOnUnlocking); }
void SoundManager::PlayUnlockMachine() { PlaySFX(catalogue().UnlockMachine); }
void SoundManager::PlayHitDoors() { PlaySFX(catalogue().HitDoors); }
void SoundManager::PlayCustomerServed() { PlaySFX(catalogue().CustomerServed); }
void SoundManager::PlayCollectCash() { PlaySFX(catalogue().CollectCash); }
void SoundManager::PlayCollectCoupon() { PlaySFX(catalogue().CollectCoupon); }
void SoundManager::PlayConvertCoupons() { PlaySFX(catalogue().ConvertCoupons); }
void SoundManager::PlayCustomerHappy() { PlaySFX(catalogue().CustomerHappy); }
void SoundManager::PlayCustomerAngry() { PlaySFX(catalogue().CustomerAngry); }
void SoundManager::PlayArcadeMachineWorking() { PlaySFX(catalogue().ArcadeMachineWorking); }
void SoundManager::PlayFoodMachineWorking() { PlaySFX(catalogue().FoodMachineWorking); }
// clang-format on

}  // namespace MirvaneSDKSlim
