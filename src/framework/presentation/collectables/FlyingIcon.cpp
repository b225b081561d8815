/*
 * Builds the tween sequences that carry an icon across the UI. Both flight styles start with
 * BeginFlight(), add a move with a change of size and then a second change of size, and finish
 * with the shared approach to the target. A flight number tells a flight that was cut short from
 * one that has landed, so that just one of the two endings is reported.
 */
#include "framework/presentation/collectables/FlyingIcon.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace MirvaneSDKSlim {

using namespace engine;

void FlyingIcon::Cover(const RectTransform& i_Start)
{
    const auto* from = i_Start.Owner()->GetInParents<Canvas>();
    const auto* to = Owner()->GetInParents<Canvas>();
    const Vec3 place = i_Start.Owner()->Position();
    // World positions can be copied under one root canvas, or when either side has no canvas.
    // Between different roots the place goes through screen pixels, so that the icon appears where
    // the start is seen.
    const bool isSameSpace = !from || !to || from->Root() == to->Root();
    Owner()->SetPosition(isSameSpace ? place : to->Root()->ScreenToWorld(from->Root()->WorldToScreen(place)));
    Owner()->SetLocalRotation(c_IDENTITY);
    Rectangle()->SetSize(i_Start.Size());
}

void FlyingIcon::FlyLinear(const RectTransform& i_Target, const LinearFlightData& i_Path)
{
    const float seconds = i_Path.InitialSizeDeltaDuration;
    // Only the move is relative. The size amounts are the sides at which the size tweens end, not
    // additions to the current size.
    BeginFlight()
        .Append(
            tween::AnchoredMove(Rectangle(), i_Path.InitialMoveOffset, seconds).Relative().Ease(i_Path.InitialMoveEase))
        .Join(resize(i_Path.InitialSizeDeltaAmount, seconds, i_Path.InitialSizeDeltaEase))
        .Append(resize(i_Path.FinalSizeDeltaAmount, i_Path.FinalSizeDeltaDuration, i_Path.FinalSizeDeltaEase));
    appendApproach(i_Target, i_Path.FinalAnimData);
}

void FlyingIcon::FlyBurst(const RectTransform& i_Target, const BurstFlightData& i_Path)
{
    const float seconds = i_Path.BurstDuration;
    BeginFlight()
        .Append(tween::AnchoredMove(Rectangle(), i_Path.RandomOffset(), seconds).Relative().Ease(i_Path.BurstMoveEase))
        .Join(resize(i_Path.BurstSizeDeltaAmount, seconds, i_Path.BurstSizeDeltaEase))
        .Append(resize(i_Path.WaitSizeDeltaAmount, i_Path.WaitSizeDeltaDuration, i_Path.WaitSizeDeltaEase));
    appendApproach(i_Target, i_Path.FinalAnimData);
}

const Sequence& FlyingIcon::BeginFlight()
{
    // The old flight is killed before the number changes; otherwise its OnKill would find a
    // different number and skip FallShort(), and an amount on board would be lost.
    CutShort();
    const int flight = ++m_Flight;
    m_AnimSequence = Sequence(this);
    // The number moves on before Land(), which gives the icon back to the pool: if flight 5 lands,
    // the number is 6, and a later kill of 5 is ignored.
    m_AnimSequence.OnComplete({this, [this] {
                                   ++m_Flight;
                                   Land();
                               }});
    // A kill also follows each landing, by when the pool may have sent this icon out again.
    m_AnimSequence.OnKill({this, [this, flight] {
                               if (flight == m_Flight)
                                   FallShort();
                           }});
    return m_AnimSequence;
}

Tween FlyingIcon::resize(float i_Side, float i_Seconds, eEase i_Ease) const
{
    return tween::SizeDelta(Rectangle(), Vec2(i_Side), i_Seconds).Ease(i_Ease);
}

// The goal is kept in the parent's space, which is the target's own when the icon flies under it: an icon whose
// counter moves while it flies, as when the window is resized, still lands on it.
void FlyingIcon::appendApproach(const RectTransform& i_Target, const TweenData& i_Timing) const
{
    const Vec3 goal = i_Target.Owner()->Position();
    const SceneObject* parent = Owner()->Parent();
    // Move and resize share duration and ease, so the icon reaches the target's size as it
    // arrives.
    m_AnimSequence
        .Append(tween::LocalMove(Owner(), parent ? parent->InverseTransformPoint(goal) : goal, i_Timing.Duration)
                    .Ease(i_Timing.Ease))
        .Join(tween::SizeDelta(Rectangle(), i_Target.Size(), i_Timing.Duration).Ease(i_Timing.Ease));
}

}  // namespace MirvaneSDKSlim
