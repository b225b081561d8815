#pragma once

#include "framework/core/sound/SoundManagerBase.h"

struct SFXDataCategory;

namespace MirvaneSDKSlim {

/// Plays the sounds of the tuning's catalogue, and thins out the clips that the stages' lines ask for.
class SoundManager final : public SoundManagerBase {
public:
    engine::Ref<engine::AudioSource> SFXSource;

    using SoundManagerBase::PlaySFX;
    /// One of the category's variants; nothing while effects are muted.
    void PlaySFX(SFXDataCategory& i_Data);
    /// Only the last request of a frame plays, and for `DisableSoundPeriod` after it none does.
    void PlayCustomClip(const engine::AudioClip& i_CustomClipSFX, float i_Pitch, float i_Volume = 1);

    void PlaySteps();
    void PlayArcadeMachineEnter();
    void PlayArcadeMachineExit();
    void PlayCashItemLandOnUnlocking();
    void PlayUnlockMachine();
    void PlayHitDoors();
    void PlayCustomerServed();
    void PlayCollectCash();
    void PlayCollectCoupon();
    void PlayConvertCoupons();
    void PlayCustomerHappy();
    void PlayCustomerAngry();
    void PlayArcadeMachineWorking();
    void PlayFoodMachineWorking();
    void PlayunlockMachine() { PlayUnlockMachine(); }

private:
    void LateFrameHook() override;

    void playSFX(const engine::AudioClip& i_Clip, float i_Volume, float i_Pitch,
                 std::optional<engine::Vec3> i_Position);
    void enableSound() { m_IsPlayDisabled = false; }

    engine::AudioClip m_CustomClipSFX;
    float m_Pitch = 0;
    float m_Volume = 0;
    bool m_Play = false;
    bool m_IsPlayDisabled = false;
};

}  // namespace MirvaneSDKSlim
