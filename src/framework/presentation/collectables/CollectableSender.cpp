/*
 * Turns a reward into a stream of currency icons that fly to that currency's counter. Both senders
 * choose a start, a target and an animation record, then meet in SendIcons(), which packs the
 * launching, the pauses and the crediting into a Stream for IconSender to run. Storage is told of
 * the whole amount up front and credited piece by piece as the icons land.
 */
#include "framework/presentation/collectables/CollectableSender.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/collectables/CollectableManager.h"
#include "framework/presentation/collectables/CollectableUI.h"
#include "framework/presentation/collectables/CollectableUpdater.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {

const AnimationData& animationData()
{
    return *GameConfig::Instance()->HUD.AnimationData;
}

}  // namespace

void CollectableSenderBase::SendIcons(eCollectableType i_Type, int i_Amount,
                                      const AnimationData::SendAnimData& i_AnimData, Ref<RectTransform> i_Start,
                                      Ref<RectTransform> i_Target, Action<> i_CompleteCallback)
{
    const int count = i_AnimData.Selected().IconCount(i_Amount);
    Stream stream{.Amount = i_Amount, .IconCount = count, .Haptics = animationData().Haptics};
    // i_AnimData is held by reference and read again for each icon, so it must outlive the stream.
    // Callers pass a record of the shared table or the sender's own override.
    stream.Launch = [=, &i_AnimData](int i_Value, Action<> i_OnLanded) {
        CollectableUI* icon = CollectableUI::Spawn(*i_Target, *i_Start, i_Type);
        icon->Value = i_Value;
        icon->Send(*i_Target, i_AnimData, std::move(i_OnLanded));
    };
    stream.PauseAfter = [count, &i_AnimData](int i_Index) {
        const float pause = i_AnimData.Selected().DelayAfter(i_Index, count);
        return pause != 0 ? std::optional(pause) : std::nullopt;
    };
    // Pays out just the part that no icon carries yet; icons in flight credit their own Value.
    stream.Credit = [i_Type](int i_Unsent) { StorageManager::Instance()->LandCollectable(i_Type, i_Unsent); };
    stream.OnComplete = std::move(i_CompleteCallback);
    // Must come before StartStream(), which credits at once when there are no icons or this object
    // is inactive: storage would then hear of the landing before the sending.
    StorageManager::Instance()->SendCollectable(i_Type, i_Amount);
    StartStream(std::move(stream));
}

void CollectableSender::Set(int i_CollectableAmount)
{
    m_CollectableAmount = i_CollectableAmount;
    ShowAmount(*m_CollectableText, i_CollectableAmount);
}

void CollectableSender::Send(engine::RectTransform* i_SpawnRectTransform, Action<> i_CompleteCallback)
{
    // The flag alone is not enough: while no override target is set, the default counter is used.
    const CollectableUpdater* counter =
        m_IsOverrideTarget && m_OverrideTarget
            ? m_OverrideTarget.Get()
            : CollectableManager::Instance()->DefaultCollectableTarget(m_CollectableType);
    const auto& animData =
        m_IsOverrideAnimData ? m_OverrideAnimData : EntryOrDefault(animationData().SendAnim, m_AnimType);
    SendIcons(m_CollectableType, m_CollectableAmount, animData, i_SpawnRectTransform, counter->MoveTarget(),
              std::move(i_CompleteCallback));
}

void CollectableSender::ValidateHook()
{
    FindReference(m_CollectableText, this, {"Collectable Text", "Coin Text"});
    FindReference(m_CollectableIcon, this, {"Collectable Icon", "Coin Icon"});
}

void CollectableSender::ShowUnsent(int i_Amount)
{
    // An amount of 10 on three icons shows 7, 4 and then 0.
    if (m_IsDecreaseSendAmount)
        ShowAmount(*m_CollectableText, i_Amount);
}

void UniversalCollectableSender::Send(eCollectableType i_CollectableType, int i_CollectableAmount,
                                      eCollectableSendAnimType i_AnimType, Vec2 i_ScreenPosition,
                                      Action<> i_CompleteCallback)
{
    const CollectableManager* manager = CollectableManager::Instance();
    // Pixels become canvas units: (300, 600) at a scale of 1.5 gives (200, 400). This comes first
    // because each icon takes its place from this rectangle as it is launched.
    Rectangle()->SetAnchoredPosition(i_ScreenPosition / manager->HUDCanvas()->ScaleFactor());
    SendIcons(i_CollectableType, i_CollectableAmount, EntryOrDefault(animationData().SendAnim, i_AnimType), Rectangle(),
              manager->DefaultCollectableTarget(i_CollectableType)->MoveTarget(), std::move(i_CompleteCallback));
}

}  // namespace MirvaneSDKSlim
