/*
 * Moves the player along a stored ladder of timed rewards and keeps the items, the timer and the
 * three roots in step with it. Enabling starts a new ladder if the day has changed and gives each
 * item its state; from then on each physics step compares the cooldown with m_State and redraws
 * when the two part. An item's static OnPurchase event advances the ladder and starts the next
 * wait. The video and ticket buttons only complete the timer, and the step hook picks up the
 * result.
 */
#include "services/monetisation/time_rewards/TimeRewardController.h"

#include "engine/base/DateTime.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/HoursMinutesTime.h"
#include "game/hall/config/GameConfig.h"
#include "services/monetisation/rewarded/ExtendedButton_RV.h"
#include "services/monetisation/time_rewards/TimeRewardItem.h"

using sdk::eCollectableType;

namespace {

TimeRewardParameters& ladder()
{
    return GameConfig::Instance()->Shop.TimeReward;
}

bool isFinished()
{
    // The active id is the index of the next rung to claim, so with 5 rewards the ids 0 to 4 are
    // open and 5 means that all are claimed.
    return ladder().ActiveTimeRewardId() >= std::ssize(ladder().TimeRewards);
}

bool isNewDay()
{
    // Tests for a different day, not a later one, so the drop from 365 to 1 at new year counts as
    // new too.
    return ladder().LastDay() != engine::DateTime::Now().Calendar().DayOfYear;
}

bool canSpendTicket()
{
    return !isFinished() && ladder().Cooldown() > 0 &&
           sdk::StorageManager::Instance()->GetCollectable(eCollectableType::AdTicket) > 0;
}

}  // namespace

bool TimeRewardController::IsRewardWaiting()
{
    // A running cooldown gives false even on a new day. It reads only the stored ladder and needs
    // no controller.
    return ladder().Cooldown() <= 0 && (!isFinished() || isNewDay());
}

void TimeRewardController::ValidateHook()
{
    // The position in this list serves as the rung's id, so the items must be found in the order
    // of TimeRewards.
    m_Items = Owner()->GetAllInChildren<TimeRewardItem>();
}

void TimeRewardController::EnableHook()
{
    // The event is static and outlives this component, so DisableHook() has to take the listener
    // off again.
    TimeRewardItem::OnPurchase.Add(this, &TimeRewardController::onPurchase);
    initialize();
}

void TimeRewardController::DisableHook()
{
    TimeRewardItem::OnPurchase.Remove(this, &TimeRewardController::onPurchase);
}

void TimeRewardController::initialize()
{
    using enum TimeRewardItem::eState;
    // Must come before the id is read. A negative id would match no rung in the loop below and
    // leave none for purchase.
    if (isNewDay() || ladder().ActiveTimeRewardId() < 0)
        ladder().DailyReset();
    const int active = ladder().ActiveTimeRewardId();
    // With active at 2, rungs 0 and 1 are Purchased, 2 is ForPurchase and the rest are Inactive.
    // There must be an item for each reward, as at() throws on a missing one.
    for (int i = 0; i < std::ssize(ladder().TimeRewards); ++i)
        m_Items.at(i)->Initialize(i < active ? Purchased : i == active ? ForPurchase : Inactive, i);
    m_State = ladder().Cooldown() > 0 ? eState::Timer : eState::Ready;
    updateLooks();
}

void TimeRewardController::PhysicsStepHook()
{
    // A finished ladder is not polled; a new day is noticed at the next enable, through
    // initialize().
    if (isFinished())
        return;
    const int remaining = ladder().Cooldown();
    const eState state = remaining > 0 ? eState::Timer : eState::Ready;
    // A remainder of exactly 0 leaves m_State alone: counting 1, 0, -1, the looks turn to Ready at
    // -1. The exchange stores the new state, so each change redraws once.
    if (remaining != 0 && std::exchange(m_State, state) != state)
        updateLooks();
    else if (m_State == eState::Timer)
        updateTimer();
}

void TimeRewardController::updateLooks()
{
    const bool isTiming = m_State == eState::Timer && !isFinished();
    m_TimerRoot->SetActive(isTiming);
    m_ReadyRoot->SetActive(!isTiming && !isFinished());
    m_ReturnTomorrowRoot->SetActive(isFinished());
    // This also takes a ready rung back when the clock was set back.
    if (!isFinished())
        m_Items[ladder().ActiveTimeRewardId()]->SetState(TimeRewardItem::eState::ForPurchase);
    if (!isTiming)
        return;
    // Hidden buttons forget their wiring.
    m_ResetTimerButtonRV->Setup(eRewardVideoPlacements::Reset_Timer_Reward, {},
                                {this, &TimeRewardController::completeTimer});
    updateTimer();
}

void TimeRewardController::updateTimer()
{
    // At zero or below the label keeps its last value, while the ticket button is hidden, since
    // canSpendTicket() needs a running cooldown.
    if (const int remaining = ladder().Cooldown(); remaining > 0)
        m_HoursMinutesTime->SetSeconds(remaining);
    const bool offersTicket = canSpendTicket();
    m_ResetTimerWithTicket->Owner()->SetActive(offersTicket);
    if (offersTicket)
        m_ResetTimerWithTicket->Setup({this, &TimeRewardController::spendTicket});
}

void TimeRewardController::onPurchase()
{
    // The id and the timer must both be set before updateLooks(), which then shows the next rung
    // as Inactive, or the return-tomorrow root after the last one.
    ladder().SetActiveTimeRewardId(ladder().ActiveTimeRewardId() + 1);
    ladder().InitNewTimer();
    m_State = eState::Timer;
    updateLooks();
}

void TimeRewardController::completeTimer()
{
    ladder().CompleteTimer();
}

void TimeRewardController::spendTicket()
{
    // Checked again at the click, because the cooldown or the tickets may have run out since the
    // button was wired. While a video is showing no ticket is taken, as the video can end the same
    // wait.
    if (m_ResetTimerButtonRV->IsShowingAd() || !canSpendTicket())
        return;
    sdk::StorageManager::Instance()->SubtractCollectable(eCollectableType::AdTicket, 1);
    completeTimer();
}
