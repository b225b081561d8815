#pragma once

#include "engine/base/Describe.h"

namespace engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(eEase,
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 at 0 and 1 at 1. Unset is the default ease, OutQuad.
float EvaluateEase(eEase i_Ease, float i_Fraction);

}  // namespace engine
