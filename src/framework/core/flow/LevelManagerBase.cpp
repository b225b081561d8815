/*
 * Times each play, counts its revives and writes the result into the current level's record,
 * driven by the game manager's events. The clock runs in stretches, from a start, revive or resume
 * to the next failure, pause or end, and the whole seconds of the stretches are added up. Loading
 * a level clears the sums.
 */
#include "framework/core/flow/LevelManagerBase.h"

#include "framework/core/flow/GameManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/stages/Level.h"

using engine::DateTime;

namespace MirvaneSDKSlim {

LevelData& LevelManagerBase::CurrentLevelData()
{
    Level* level = CurrentLevel();
    // The assignment belongs to the last operand alone: without a level the spare record is wiped
    // on each call, while a real level's record is returned untouched.
    return level ? level->LevelData() : m_ThrowawayRecord = {};
}

void LevelManagerBase::EnableHook()
{
    GameManager::OnLevelLoadStarted.Add(this, &LevelManagerBase::onLevelLoadStarted);
    GameManager::OnLevelStartedEvent.Add(this, &LevelManagerBase::onLevelStarted);
    GameManager::OnLevelFailedEvent.Add(this, &LevelManagerBase::onLevelFailed);
    GameManager::OnLevelFailedNoContinueEvent.Add(this, &LevelManagerBase::onLevelFailedNoContinue);
    GameManager::OnLevelContinueEvent.Add(this, &LevelManagerBase::onLevelContinue);
    GameManager::OnLevelCompletedEvent.Add(this, &LevelManagerBase::onLevelCompleted);
    onEnableImpl();
}

void LevelManagerBase::DisableHook()
{
    GameManager::OnLevelLoadStarted.Remove(this, &LevelManagerBase::onLevelLoadStarted);
    GameManager::OnLevelStartedEvent.Remove(this, &LevelManagerBase::onLevelStarted);
    GameManager::OnLevelFailedEvent.Remove(this, &LevelManagerBase::onLevelFailed);
    GameManager::OnLevelFailedNoContinueEvent.Remove(this, &LevelManagerBase::onLevelFailedNoContinue);
    GameManager::OnLevelContinueEvent.Remove(this, &LevelManagerBase::onLevelContinue);
    GameManager::OnLevelCompletedEvent.Remove(this, &LevelManagerBase::onLevelCompleted);
    onDisableImpl();
}

void LevelManagerBase::FocusHook(bool i_HasFocus)
{
    setPaused(!i_HasFocus);
    onApplicationFocusImpl(i_HasFocus);
}

void LevelManagerBase::PauseHook(bool i_IsPaused)
{
    setPaused(i_IsPaused);
    onApplicationPauseImpl(i_IsPaused);
}

void LevelManagerBase::onLevelLoadStarted()
{
    m_ContinueAmount = 0;
    m_LevelCumulativeDuration = 0;
    m_StartLevelTime.reset();
    // Runs before CurrentLevelData is asked for, so that a level switched to here is the one that
    // receives the start data.
    setNextLevelAndDataImpl();
    CurrentLevelData().SetMandatoryDataOnStart(m_GameMode, StorageManager::Instance()->CurrentLevel());
    loadLevelImpl();
}

void LevelManagerBase::onLevelStarted(const LevelData&)
{
    m_StartLevelTime = DateTime::UtcNow();
}

void LevelManagerBase::onLevelFailed(const LevelData&)
{
    // Time spent on the revive offer is not counted; onLevelContinue starts the clock again.
    stopClock();
}

void LevelManagerBase::onLevelFailedNoContinue(const LevelData&)
{
    stampRecord(m_CurrentLevelProgress());
}

void LevelManagerBase::onLevelContinue(const LevelData&)
{
    ++m_ContinueAmount;
    m_StartLevelTime = DateTime::UtcNow();
}

void LevelManagerBase::onLevelCompleted(const LevelData&)
{
    // A win counts as full progress, whatever m_CurrentLevelProgress reports.
    stampRecord(LevelData::c_FULL_PROGRESS);
}

void LevelManagerBase::setPaused(bool i_IsPaused)
{
    // Losing focus and being paused can both report the same interruption; the second report
    // changes nothing. The status is remembered even when no level is being played.
    if (std::exchange(m_PauseStatus, i_IsPaused) == i_IsPaused ||
        GameManager::Instance()->GameState != eGameState::Playing)
        return;
    if (i_IsPaused) {
        // If the application never resumes, GameManagerBase::StartHook finds this record at the
        // next launch. A resume erases it below and begins a new stretch of the clock.
        StorageManager::Instance()->SetOnGameClosedLevelData(&stampRecord(m_CurrentLevelProgress()));
    } else {
        StorageManager::Instance()->SetOnGameClosedLevelData(nullptr);
        m_StartLevelTime = DateTime::UtcNow();
    }
}

void LevelManagerBase::stopClock()
{
    // The clock may already stand still, as when a refused revive follows a failure; nothing is
    // added twice.
    if (!m_StartLevelTime)
        return;
    // The wall clock may have been set back meanwhile.
    const int seconds = std::max(0, engine::TruncateToInt(DateTime::UtcNow().SecondsSince(*m_StartLevelTime)));
    // Each stretch is cut to whole seconds by itself: 12.9 and 3.8 seconds add up to 15, not 16.
    m_LevelCumulativeDuration = engine::SaturatingAdd(m_LevelCumulativeDuration, seconds);
    m_StartLevelTime.reset();
}

LevelData& LevelManagerBase::stampRecord(int i_Progress)
{
    // Must come first, so that the running stretch is part of the duration written below.
    stopClock();
    LevelData& record = CurrentLevelData();
    record.SetMandatoryDataOnEnd(m_LevelCumulativeDuration, i_Progress, m_ContinueAmount);
    return record;
}

}  // namespace MirvaneSDKSlim
