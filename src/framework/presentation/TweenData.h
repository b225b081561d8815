#pragma once

#include "engine/tween/Ease.h"

namespace MirvaneSDKSlim::inline Animation {

/// The timing of one tween: `TweenData{delay, duration, ease, loops}`, in seconds.
struct TweenData {
    float Delay = 0;
    float Duration = 0;
    engine::eEase Ease = engine::eEase::Unset;
    int LoopCount = 0;
};

}  // namespace MirvaneSDKSlim::inline Animation
