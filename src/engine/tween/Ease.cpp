/*
 * Maps a fraction of time to a fraction of progress. EvaluateEase clamps its input, picks a
 * family's "In" curve from k_Families and mirrors it for the "Out" and "InOut" forms, so a new
 * family needs one function here and three enum values in the same place.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

// c_GRAVITY is the square of c_SPAN, so neighbouring arcs meet at 1: at t = 2 / 2.75 the second
// gives 0.5 * 0.5 + 0.75.
float bounceOut(float t)
{
    constexpr float c_GRAVITY = 7.5625f;
    constexpr float c_SPAN = 2.75f;
    const auto arc = [t](float i_Peak, float i_Height) {
        const float offset = t - i_Peak / c_SPAN;
        return c_GRAVITY * offset * offset + i_Height;
    };
    if (t < 1 / c_SPAN)
        return arc(0, 0);
    if (t < 2 / c_SPAN)
        return arc(1.5f, 0.75f);
    return t < 2.5f / c_SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

constexpr float c_OVERSHOOT = 1.70158f;

// The "In" form of each family, in the order of eEase. The other two forms are its mirror images.
constexpr float (*k_Families[])(float) = {
    [](float t) { return 1 - std::cos(t * c_PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * c_PI / 3); },
    [](float t) { return t * t * ((c_OVERSHOOT + 1) * t - c_OVERSHOOT); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

float EvaluateEase(eEase i_Ease, float i_Fraction)
{
    const float t = Clamp01(i_Fraction);
    // The ends are answered here because some curves miss them: InExpo would give about 0.001 at
    // 0.
    if (i_Ease == eEase::Linear || t == 0 || t == 1)
        return t;
    // OutQuad lies 4 past InSine: 4 / 3 picks family 1, t * t, and 4 % 3 the "Out" form. At 0.5 it
    // gives 1 - 0.25 = 0.75.
    const int index =
        static_cast<int>(i_Ease == eEase::Unset ? eEase::OutQuad : i_Ease) - static_cast<int>(eEase::InSine);
    const auto easeIn = k_Families[index / 3];
    switch (index % 3) {
    case 0: return easeIn(t);
    case 1: return 1 - easeIn(1 - t);
    default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace engine
