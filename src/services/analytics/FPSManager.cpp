/*
 * Counts frames over short stretches of time, turns each stretch into one frame rate, and feeds
 * the samples taken in the playing state into a running average that a level start clears.
 */
#include "services/analytics/FPSManager.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Time.h"
#include "framework/core/flow/GameManager.h"

using engine::Time;

void FPSManager::EnableHook()
{
    FPSAverageLastUpdate = 0;
    m_LastTime = Time::Now();
    sdk::GameManagerBase::OnLevelStarted.Add(this, &FPSManager::OnLevelStarted);
}

void FPSManager::DisableHook()
{
    sdk::GameManagerBase::OnLevelStarted.Remove(this, &FPSManager::OnLevelStarted);
}

void FPSManager::FrameHook()
{
    const auto deltaTime = static_cast<float>(Time::Now() - m_LastTime);
    // A frame without elapsed time isn't counted, so the time sum that takeSample divides by is
    // above zero.
    if (deltaTime <= 0)
        return;
    m_LastTime = Time::Now();
    m_DeltaTimeSum += deltaTime;
    ++*FPSTicksLastUpdate;
    // At 5 updates per second and frames of 0.03 s, the seventh frame brings the sum to 0.21 s,
    // and 7 / 0.21 is kept as 33.
    if (m_DeltaTimeSum > 1 / m_UpdatesPerSecond)
        takeSample();
}

void FPSManager::OnLevelStarted()
{
    FPSAveragePreviousLevel = 0;
    FPSTickPreviousLevel = 0;
    m_FPSSumPreviousLevel = 0;
}

void FPSManager::takeSample()
{
    const float sample = static_cast<float>(std::exchange(*FPSTicksLastUpdate, 0)) / std::exchange(m_DeltaTimeSum, 0);
    FPSAverageLastUpdate = engine::RoundToInt(sample);
    if (sdk::GameManager::Instance()->GameState != sdk::eGameState::Playing)
        return;
    ++*FPSTickPreviousLevel;
    m_FPSSumPreviousLevel += sample;
    FPSAveragePreviousLevel = engine::RoundToInt(m_FPSSumPreviousLevel / static_cast<float>(*FPSTickPreviousLevel));
}
