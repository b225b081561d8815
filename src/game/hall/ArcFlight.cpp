/*
 * Builds throws from the hall's tuning and runs them as tweens. The three factories choose
 * duration, height, easing and scaling; Start measures the distance once, scales duration and
 * height by it, and then moves the flyer.
 */
#include "game/hall/ArcFlight.h"

#include "engine/scene/SceneObject.h"
#include "game/hall/HallServices.h"

using namespace engine;

namespace {

constexpr Vec3 c_CUSTOMER_CHEST{0, 1.2f, 0};
constexpr float c_SHORTEST_HANDOVER = 0.1f;

}  // namespace

ArcFlight ArcFlight::ToCollector()
{
    const CommonData& common = hall::Tuning().Currency.Common;
    return {.SecondsAUnit = common.CollectDuration,
            .HeightAUnit = common.CollectHeight,
            .Ease = common.CollectEase,
            .Lift = &common.CollectCurve,
            .EndScale = common.CollectScaleDown};
}

ArcFlight ArcFlight::ToCustomer()
{
    ArcFlight flight = ToCollector();
    // Keeps a handover visible at no distance at all: at 0.2 seconds a unit, 4 units take 0.9
    // seconds and 0 units still 0.1.
    flight.ExtraSeconds = c_SHORTEST_HANDOVER;
    flight.TargetOffset = c_CUSTOMER_CHEST;
    return flight;
}

ArcFlight ArcFlight::ToUnlock()
{
    const UnlockData& unlock = hall::Tuning().Unlock;
    return {.SecondsAUnit = unlock.JumpDuration,
            .HeightAUnit = unlock.JumpHeight,
            .Ease = unlock.JumpEase,
            .Lift = &unlock.JumpCurve,
            .Scale = &unlock.JumpScaleDown};
}

Tween ArcFlight::Start(SceneObject* i_Flyer, SceneObject* i_Target) const
{
    const Vec3 start = i_Flyer->Position();
    const float distance = glm::distance(start, i_Target->Position());
    // Copies the flight, so a temporary one may start a tween, and reads the target's position
    // anew at each update, which makes the throw home in.
    const auto place = [=, *this, target = Ref(i_Target), startScale = i_Flyer->LocalScale()](float i_Progress) {
        // Added on top of the straight path, so the curve must come back to 0 for the flyer to end
        // on its target.
        const Vec3 lift = c_UP * (Lift->Evaluate(i_Progress) * distance * HeightAUnit);
        i_Flyer->SetPosition(Lerp(start, target->Position() + TargetOffset, i_Progress) + lift);
        i_Flyer->SetLocalScale(startScale * (Scale ? Scale->Evaluate(i_Progress) : Lerp(1.f, EndScale, i_Progress)));
    };
    return hall::Lasting(tween::Value(i_Flyer, 0, 1, distance * SecondsAUnit + ExtraSeconds, place)).Ease(Ease);
}
