#pragma once

#include "engine/base/PerRun.h"

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. Scaled time follows the time scale; neither it nor unscaled time runs during a pause.
class Time {
public:
    static constexpr float c_STEP = 0.02f;
    static constexpr float c_LONGEST_FRAME = 1.f / 3;
    static constexpr int c_FALLBACK_FRAME_RATE = 60;

    /// The scaled length of this frame; inside a physics step, of that step.
    static float Delta() { return s_Clocks->IsInStep ? c_STEP : s_Clocks->Delta; }
    static float UnscaledDelta() { return s_Clocks->UnscaledDelta; }
    static double Now() { return s_Clocks->Now; }
    static double UnscaledNow() { return s_Clocks->UnscaledNow; }
    static int64_t FrameCount() { return s_Clocks->FrameCount; }
    /// How far this frame lies past the last physics step, in steps from 0 to 1.
    static float StepFraction() { return static_cast<float>(s_Clocks->Unstepped / c_STEP); }

    static float Scale() { return s_Clocks->Scale; }
    static void SetScale(float i_Scale) { s_Clocks->Scale = i_Scale > 0 ? i_Scale : 0; }

    /// Frames a second that the host aims for; 0 or less means the display's rate.
    static int TargetFrameRate() { return s_Clocks->TargetFrameRate; }
    static void SetTargetFrameRate(int i_Rate) { s_Clocks->TargetFrameRate = i_Rate; }
    /// The target rate, or where the display's is not known, the fallback.
    static int AimedFrameRate() { return TargetFrameRate() > 0 ? TargetFrameRate() : c_FALLBACK_FRAME_RATE; }

private:
    friend class Runtime;

    // Value-initialised by PerRun; the runtime sets the scale.
    struct Clocks {
        double Now;
        double UnscaledNow;
        double Unstepped;
        int64_t FrameCount;
        float Delta;
        float UnscaledDelta;
        float Scale;
        int TargetFrameRate;
        bool IsInStep;
    };

    static inline PerRun<Clocks> s_Clocks;
};

}  // namespace engine
