#pragma once

#include "engine/scene/Component.h"

/// Measures the frame rate in short samples of game time, and averages those taken while a level is being played.
class FPSManager final : public engine::Component {
public:
    static inline engine::PerRun<int> FPSAverageLastUpdate;     ///< The latest sample.
    static inline engine::PerRun<int> FPSTicksLastUpdate;       ///< Frames so far in the current sample.
    static inline engine::PerRun<int> FPSAveragePreviousLevel;  ///< The average since the level started.
    static inline engine::PerRun<int> FPSTickPreviousLevel;     ///< The samples in that average.

    float m_UpdatesPerSecond = 5;

private:
    void EnableHook() override;
    void DisableHook() override;
    void FrameHook() override;

    void OnLevelStarted();
    void takeSample();

    double m_LastTime = 0;
    float m_DeltaTimeSum = 0;
    float m_FPSSumPreviousLevel = 0;
};
