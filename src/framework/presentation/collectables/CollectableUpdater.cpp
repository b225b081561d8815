/*
 * Keeps a counter's label in step with storage and celebrates gains. While enabled, the counter
 * listens for amount changes, picks out its own currency, updates the text and may pop the icon. A
 * gain can also start a routine that scatters decorative icons from the move target; these carry
 * no amount.
 */
#include "framework/presentation/collectables/CollectableUpdater.h"

#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/collectables/CollectableUI.h"
#include "game/hall/config/GameConfig.h"
#include "tools/helpers/ObjectExtensions.h"

namespace MirvaneSDKSlim {

using namespace engine;

namespace {
constexpr int c_LARGEST_FINITE = 100'000'000;
}

void CollectableContainer::SetCollectableValue(int i_Value, bool i_PopAnim)
{
    ShowAmount(*m_CollectableText, i_Value);
    // Comes after ShowAmount(), whose text it replaces. Exactly 100,000,000 is still shown as a
    // number.
    if (m_IsUseInfinite && i_Value > c_LARGEST_FINITE)
        m_CollectableText->SetText("∞");
    if (i_PopAnim && m_IconScaler)
        m_IconScaler->StartAnimation();
}

void CollectableContainer::ValidateHook()
{
    FindReference(m_CollectableText, this, {"Collectable Text", "CoinText"});
    FindReference(m_CollectableIcon, this, {"Collectable Icon", "CoinIcon"});
    FindReference(m_MoveTarget, this, {"Collectable Move Target", "CoinMoveTarget"});
    // The scalers are looked up from the text and the icon, so those must be found first.
    FindReference(m_TextScaler, m_CollectableText);
    FindReference(m_IconScaler, m_CollectableIcon);
}

void CollectableUpdater::EnableHook()
{
    StorageManager::OnCollectableAmountChanged.Add(this, &CollectableUpdater::collectableValueChanged);
    // Catches up with changes made while the counter was disabled, without a pop.
    SetCollectableValue(StorageManager::Instance()->GetCollectable(m_CollectableType), false);
}

void CollectableUpdater::DisableHook()
{
    StorageManager::OnCollectableAmountChanged.Remove(this, &CollectableUpdater::collectableValueChanged);
}

void CollectableUpdater::collectableValueChanged(eCollectableType i_CollectableType, int i_EarnAmount,
                                                 int i_ResultAmount)
{
    if (i_CollectableType != m_CollectableType)
        return;
    const auto& record = tableRecord();
    SetCollectableValue(i_ResultAmount, record.IsPunchIconScale);
    if (!record.isShowIncrease() || i_EarnAmount <= 0)
        return;
    // A new gain stops the launching of the previous burst; icons already spawned fly on.
    if (ObjectExtensions::HasValue(m_RecieveCoroutine))
        StopRoutine(m_RecieveCoroutine);
    m_RecieveCoroutine =
        StartRoutine(receiveCoroutine(m_IsOverrideAnimData ? m_OverrideAnimData : record, i_EarnAmount));
}

Routine CollectableUpdater::receiveCoroutine(const AnimationData::ReceiveAnimData& i_AnimData, int i_ReceiveAmount)
{
    // The routine reads i_AnimData again after each pause, so the record must outlive it; the
    // table's record and the counter's own override both do.
    const auto& burst = i_AnimData.IncreaseAnimMode;
    // With an ItemCost of 10 and a MaxAmount of 8, a gain of 45 gives 4 icons, 200 gives 8 and 9
    // gives none. A cost of 0 means no icons.
    const int count = burst.ItemCost != 0 ? std::min(i_ReceiveAmount / burst.ItemCost, burst.MaxAmount) : 0;
    for (int i = 0; i < count; ++i) {
        CollectableUI::Spawn(*m_MoveTarget, *m_MoveTarget, m_CollectableType)->Receive(burst);
        if (const float pause = burst.DelayAfter(i, count); pause != 0)
            co_await Seconds(pause);
    }
}

const AnimationData::ReceiveAnimData& CollectableUpdater::tableRecord() const
{
    return EntryOrDefault(GameConfig::Instance()->HUD.AnimationData->ReceiveAnim, m_ReceiverType);
}

}  // namespace MirvaneSDKSlim
