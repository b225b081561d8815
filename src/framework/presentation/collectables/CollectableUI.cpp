/*
 * Runs a currency icon from the pool and back. Spawn() dresses it, then either Send() flies it to
 * a counter carrying an amount, or Receive() scatters it as decoration. Both end in Land(), or in
 * FallShort() when the flight is killed, and both ends go through credit(), where m_IsCarrying
 * decides whether storage is paid.
 */
#include "framework/presentation/collectables/CollectableUI.h"

#include "engine/base/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

CollectableUI* CollectableUI::Spawn(const RectTransform& i_Parent, const RectTransform& i_Start,
                                    eCollectableType i_Type)
{
    auto* icon = PoolManager::Instance()->Dequeue(ePoolType::CollectableUI)->Get<CollectableUI>();
    // The parent is set before Initialize(), because Cover() finds the icon's canvas through its
    // parents.
    icon->Owner()->SetParent(i_Parent.Owner());
    icon->Initialize(i_Start, i_Type);
    return icon;
}

void CollectableUI::Initialize(const RectTransform& i_Start, eCollectableType i_Type)
{
    // Comes before the new type is stored: a flight still under way is credited under the old
    // m_CollectableType.
    CutShort();
    Cover(i_Start);
    Owner()->SetLocalScale(c_ONE);
    m_CollectableType = i_Type;
    m_Image->SetAlpha(1);
    m_Image->SetSprite(GameConfig::Instance()->HUD.CollectableData.at(i_Type).CollectableSprite);
}

void CollectableUI::Send(const RectTransform& i_Target, const AnimationData::SendAnimData& i_AnimData,
                         Action<> i_OnLanded)
{
    if (i_AnimData.isBurstAnimMode())
        FlyBurst(i_Target, i_AnimData.BurstAnimMode);
    else
        FlyLinear(i_Target, i_AnimData.LinearAnimMode);
    // Set after the flight has begun, since BeginFlight() cuts the previous one short and credit()
    // would clear both fields again.
    m_MoveCompleteCallback = std::move(i_OnLanded);
    m_IsCarrying = true;
}

// One tween moves, scales, fades and turns the icon, each part with its own ease: a full stage sends many at once.
void CollectableUI::Receive(const AnimationData::ReceiveAnimData::BurstAnimData& i_Burst)
{
    const Vec2 offset = i_Burst.RandomOffset();
    const float turn =
        i_Burst.IsRotate ? Random::Decoration().Range(-i_Burst.RotateOffsetMax, i_Burst.RotateOffsetMax) : 0;
    m_Burst = {.Offset = offset,
               .Turn = c_FORWARD * turn,
               .FinalScale = i_Burst.FinalScale,
               .FinalFade = i_Burst.FinalFadeValue,
               .MoveEase = i_Burst.MoveEase,
               .ScaleEase = i_Burst.ScaleEase,
               .FadeEase = i_Burst.FadeEase,
               .RotateEase = i_Burst.RotateEase,
               .IsScale = i_Burst.IsScale,
               .IsFade = i_Burst.IsFade,
               .IsRotate = i_Burst.IsRotate};
    // The tween only runs a fraction from 0 to 1, linearly, so that moveBurst() can apply each
    // part's own ease to it. The start values are read when the tween begins.
    tween::Motion motion{[this] {
                             beginBurst();
                             return Vec4(0);
                         },
                         [this](const Vec4& i_Fraction) { moveBurst(i_Fraction.x); }, Vec4(1)};
    BeginFlight().Append(tween::Start(Owner(), std::move(motion), i_Burst.MoveDuration).Ease(eEase::Linear));
}

void CollectableUI::beginBurst()
{
    m_Burst.StartPosition = Rectangle()->AnchoredPosition();
    m_Burst.StartScale = Owner()->LocalScale();
    m_Burst.StartAlpha = m_Image->Alpha();
    m_Burst.StartRotation = Owner()->LocalRotation();
}

void CollectableUI::moveBurst(float i_Fraction)
{
    const Burst& burst = m_Burst;
    // Unclamped, so an ease that overshoots carries the part past its end; at exactly 1 the end
    // value itself is used, free of rounding. A scale from 1 to 0.5 stands at 0.75 when its eased
    // progress is 0.5.
    const auto at = [i_Fraction](eEase i_Ease, const auto& i_Start, const auto& i_End) {
        const float progress = EvaluateEase(i_Ease, i_Fraction);
        return progress == 1 ? i_End : LerpUnclamped(i_Start, i_End, progress);
    };
    Rectangle()->SetAnchoredPosition(at(burst.MoveEase, burst.StartPosition, burst.Offset + burst.StartPosition));
    if (burst.IsScale)
        Owner()->SetLocalScale(at(burst.ScaleEase, burst.StartScale, Vec3(burst.FinalScale)));
    if (burst.IsFade)
        m_Image->SetAlpha(at(burst.FadeEase, burst.StartAlpha, burst.FinalFade));
    // The angle is interpolated, not the rotation, so a turn of more than 180 degrees is made in
    // full.
    if (burst.IsRotate)
        Owner()->SetLocalRotation(burst.StartRotation * Euler(at(burst.RotateEase, Vec3(0), burst.Turn)));
}

void CollectableUI::ValidateHook()
{
    FindReference(m_Image, this);
}

void CollectableUI::Land()
{
    // Copied first because credit() clears the member. The callback runs last, when the amount is
    // in storage and the icon is back in the pool, ready for reuse.
    const Action<> onLanded = m_MoveCompleteCallback;
    credit();
    PoolManager::Instance()->Queue(ePoolType::CollectableUI, Owner());
    onLanded();
}

void CollectableUI::credit()
{
    m_MoveCompleteCallback = nullptr;
    // Clearing the flag as it is read pays each sending once; a received icon has it false and
    // pays nothing.
    if (std::exchange(m_IsCarrying, false))
        StorageManager::Instance()->LandCollectable(m_CollectableType, Value);
}

}  // namespace MirvaneSDKSlim
