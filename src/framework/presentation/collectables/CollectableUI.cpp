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
    icon->Owner()->SetParent(i_Parent.Owner());
    icon->Initialize(i_Start, i_Type);
    return icon;
}

void CollectableUI::Initialize(const RectTransform& i_Start, eCollectableType i_Type)
{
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
    m_MoveCompleteCallback = std::move(i_OnLanded);
    m_IsCarrying = true;
}

void CollectableUI::Receive(const AnimationData::ReceiveAnimData::BurstAnimData& i_Burst)
{
    const float seconds = i_Burst.MoveDuration;
    const Sequence& flight = BeginFlight();
    flight.Append(tween::AnchoredMove(Rectangle(), i_Burst.RandomOffset(), seconds).Relative().Ease(i_Burst.MoveEase));
    if (i_Burst.IsScale)
        flight.Join(tween::Scale(Owner(), i_Burst.FinalScale, seconds).Ease(i_Burst.ScaleEase));
    if (i_Burst.IsFade)
        flight.Join(tween::Fade(m_Image.Get(), i_Burst.FinalFadeValue, seconds).Ease(i_Burst.FadeEase));
    if (i_Burst.IsRotate) {
        const Vec3 turn = c_FORWARD * Random::Decoration().Range(-i_Burst.RotateOffsetMax, i_Burst.RotateOffsetMax);
        flight.Join(
            tween::LocalRotate(Owner(), turn, seconds, tween::eRotateMode::LocalAxisAdd).Ease(i_Burst.RotateEase));
    }
}

void CollectableUI::ValidateHook()
{
    FindReference(m_Image, this);
}

void CollectableUI::Land()
{
    const Action<> onLanded = m_MoveCompleteCallback;
    credit();
    PoolManager::Instance()->Queue(ePoolType::CollectableUI, Owner());
    onLanded();
}

void CollectableUI::credit()
{
    m_MoveCompleteCallback = nullptr;
    if (std::exchange(m_IsCarrying, false))
        StorageManager::Instance()->AddCollectable(m_CollectableType, Value);
}

}  // namespace MirvaneSDKSlim
