/*
 * Moves a gift between waiting and being on show. FrameHook compares the state with the stored
 * cooldown about every 0.4 seconds; showGift fixes the reward, arms the button and starts the
 * tween that ends the showing. hideGift is the one way back to waiting, and it restarts the
 * cooldown whatever the cause: time run out, a failed video, a reward sent or a disable.
 */
#include "game/hall/boosts/FyingGift.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "game/hall/HallServices.h"
#include "game/hall/config/GameConfig.h"
#include "game/stages/LevelManager.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"

using namespace engine;

namespace {

constexpr int c_PLACEHOLDER_REWARD = 30;
constexpr int c_LEAST_PROGRESS_IN_FIRST_STAGE = 5;
constexpr float c_TEST_PERIOD = 0.4f;
constexpr float c_GROW_SECONDS = 0.5f;

FlyingGiftParameters& tuning()
{
    return GameConfig::Instance()->GamePlay.Boost.FlyingGift;
}

}  // namespace

void FyingGift::EnableHook()
{
    // A ready gift is hidden on disable, so none is on show here, and showGift replaces this
    // amount before it can be sent.
    m_CollectableSender->Set(c_PLACEHOLDER_REWARD);
}

void FyingGift::DisableHook()
{
    if (m_State == eState::Ready)
        hideGift();
}

void FyingGift::FrameHook()
{
    m_TimerUpdate += Time::Delta();
    if (m_IsInactive || m_TimerUpdate <= c_TEST_PERIOD)
        return;
    m_TimerUpdate = 0;
    const int cooldown = tuning().Cooldown();
    if (cooldown < 0 && m_State == eState::Timer)
        showGift();
    else if (cooldown > 0 && m_State == eState::Ready)
        hideGift();
}

void FyingGift::showGift()
{
    const Level* stage = LevelManager::Instance()->CurrentLevel();
    const bool isFirstStage = sdk::StorageManager::Instance()->CurrentLevel() == 1;
    // In the first stage 4 is too little progress and 5 is enough. A refusal also goes through
    // hideGift, so the next try waits for a whole new cooldown.
    if (!stage || (isFirstStage && stage->Progression() < c_LEAST_PROGRESS_IN_FIRST_STAGE))
        return hideGift();

    m_State = eState::Ready;
    m_Root->SetActive(true);
    m_MoveAnimator->SetTrigger("Reset");
    m_MoveAnimator->SetSpeed(1);
    m_AnchorMover->StartAnimation();
    // Fixed for this showing: a progress of 12 at a price of 3 pays 36, even if the stage advances
    // while the gift is up.
    m_Reward = stage->Progression() * tuning().PricePerProgression;
    m_CollectableSender->Set(m_Reward);
    m_Button->Setup(eRewardVideoPlacements::Flying_Gift, {this, &FyingGift::onResult}, {this, &FyingGift::onSuccess},
                    {this, &FyingGift::onFail});
    m_Button->SetInteractable(true);
    hall::Lasting(tween::Scale(m_Root, 1.f, c_GROW_SECONDS)).Ease(eEase::OutBack);

    m_HideGiftTween.Kill();
    m_HideGiftTween =
        hall::Lasting(tween::DelayedCall(this, static_cast<float>(tuning().MoveDuration), &FyingGift::hideGift));
}

void FyingGift::hideGift()
{
    m_HideGiftTween.Kill();
    tuning().InitNewTimer();
    m_State = eState::Timer;
    m_Root->SetActive(false);
}

void FyingGift::freeze()
{
    m_HideGiftTween.Kill();
    m_AnchorMover->PauseAnimation();
    m_MoveAnimator->SetSpeed(0);
}

// It waits for the end of the video, however long that is.
void FyingGift::onResult(sdk::eRewardVideoCallResult i_Result)
{
    if (i_Result == sdk::eRewardVideoCallResult::Success)
        freeze();
}

void FyingGift::onSuccess()
{
    // The gift can be taken down while the video runs, for instance by DisableHook. The reward
    // then goes straight to storage, as there is nothing left to send it from.
    if (!m_Root->IsActive())
        return sdk::StorageManager::Instance()->AddCollectable(m_CollectableSender->CollectableType(), m_Reward);
    m_Button->SetInteractable(false);
    freeze();
    // Until hideGift is called back the state stays Ready and the cooldown spent, so FrameHook
    // does not start another showing.
    m_CollectableSender->Send({this, &FyingGift::hideGift});
}
