#include "framework/presentation/animators/AnimatorBase.h"

#include "engine/base/Random.h"
#include "framework/core/VantaIDs.h"
#include "framework/core/flow/GameManager.h"

namespace MirvaneSDKSlim {

using namespace engine;

AnimatorBase::AnimatorBase() : VantarID(VantaIDsBase::Default) {}

void AnimatorBase::ResetValues()
{
    captureOnce();
    StopAnimation();
    restore();
}

void AnimatorBase::StartAnimation()
{
    captureOnce();
    Tween.Complete();
    Tween = build().Ease(Ease).Loops(LoopCount, LoopType);
    m_IsPlaying = true;
    SetId(Tween);
    if (StartTime > 0 && StartTime < 1)
        Tween.Goto(StartTime * Duration);
}

void AnimatorBase::StopAnimation()
{
    m_IsPlaying = false;
    Tween.Complete();
}

void AnimatorBase::RestartAnimation()
{
    ResetValues();
    StartAnimation();
}

void AnimatorBase::SetId(const engine::Tween& i_Tween) const
{
    if (FinalID() != k_NoId)
        i_Tween.Id(FinalID());
}

void AnimatorBase::CreateHook()
{
    captureOnce();
    if (RandomStartTime)
        StartTime = Random::Decoration().Value();
}

void AnimatorBase::EnableHook()
{
    GameManager::OnGameReset.Add(this, &AnimatorBase::OnGameReset);
    ResetValues();
    if (PlayOnEnable)
        StartAnimation();
}

void AnimatorBase::DisableHook()
{
    GameManager::OnGameReset.Remove(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::captureOnce()
{
    if (!std::exchange(m_WasInit, true))
        capture();
}

void AnimatorBase::OnGameReset()
{
    if (std::ranges::count(VantaIDsBase::IdsBase, FinalID()) == 0)
        ResetValues();
}

}  // namespace MirvaneSDKSlim
