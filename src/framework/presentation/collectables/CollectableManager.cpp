/*
 * Connects requests for currency effects with the HUD's sender and counters and with pooled
 * messages in the world. ValidateHook finds the canvases, the sender and one counter for each
 * currency; the other methods rely on that, so it has to run before the component is enabled.
 * While enabled, it follows the game phase and level events to decide which counters are visible.
 * Flying icons work in screen pixels, whereas messages take a world position.
 */
#include "framework/presentation/collectables/CollectableManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/HUDManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/presentation/FindReference.h"
#include "framework/presentation/collectables/CollectableEarnMessage.h"
#include "framework/presentation/collectables/CollectableSender.h"
#include "framework/presentation/collectables/CollectableUpdater.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/stages/LevelManager.h"

namespace MirvaneSDKSlim {

using namespace engine;

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) const
{
    const auto counter = m_DefaultCollectableTargetDictionary.find(i_Type);
    // Callers use the result without a null check, so a counter must exist for any currency they
    // pass, including the three that onPhaseChanged switches.
    Require(counter != m_DefaultCollectableTargetDictionary.end(), "add a counter of this currency to the HUD");
    return counter->second;
}

void CollectableManager::SendCollectables(eCollectableType i_CollectableType, int i_SendAmount,
                                          eCollectableSendAnimType i_AnimType, Vec3 i_Position, bool i_IsScreenSpace)
{
    // The sender takes pixels. A screen position only loses its z here, while a world position is
    // projected and needs a main camera.
    const Vec2 pixel = i_IsScreenSpace ? i_Position : Camera::Main()->WorldToScreenPoint(i_Position);
    m_CollectableSender->Send(i_CollectableType, i_SendAmount, i_AnimType, pixel);
}

void CollectableManager::ShowEarnMessage(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level1(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage1, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level2(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage2, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level3(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage3, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level4(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage4, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level5(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage5, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ShowEarnMessage_Level6(eCollectableType i_Type, int i_Amount, EarnAnim i_Anim, Vec3 i_Position)
{
    showMessage(ePoolType::CollectableEarnMessage6, i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::showMessage(ePoolType i_Pool, eCollectableType i_Type, int i_Amount, EarnAnim i_Anim,
                                     Vec3 i_Position)
{
    // Leaves before the pool is touched, so a request during a level switch is dropped and not
    // shown later.
    if (LevelManager::IsSwitching())
        return;
    SceneObject* message = PoolManager::Instance()->Dequeue(i_Pool);
    // The parent must be set before ShowMessage. A change of parent kills the message's running
    // rise, so in the other order the message would stop at once and never return to its pool.
    message->SetParent(m_WorldCanvas->Owner());
    message->Get<CollectableEarnMessage>()->ShowMessage(i_Type, i_Amount, i_Anim, i_Position);
}

void CollectableManager::ValidateHook()
{
    m_WorldCanvas = Get<Canvas>();
    // The HUD is looked for among the children of this object's parent, so this object needs a
    // parent. If no HUD is found, the sender and the counter table stay as they are.
    const auto* hud = Owner()->Parent()->GetInChildren<HUDManager>();
    if (!hud)
        return;
    m_HUDCanvas = hud->Get<Canvas>();
    FindReference(m_CollectableSender, hud, {"Collectable Sender"});

    // The override takes effect only when a parent is assigned as well; otherwise counters are
    // collected from the whole HUD.
    const bool isOverridden = m_IsOverrideCollectableParent && m_DefaultCollectableParent;
    SceneObject* counters = isOverridden ? m_DefaultCollectableParent.Get() : hud->Owner();
    // try_emplace keeps the first counter found for a currency. A second one of the same type is
    // ignored, and so is a repeated pass over the same counters.
    for (CollectableUpdater* counter : counters->GetAllInChildren<CollectableUpdater>())
        m_DefaultCollectableTargetDictionary.try_emplace(counter->CollectableType(), counter);
}

void CollectableManager::EnableHook()
{
    GamePhaseController::OnPhaseChanged.Add(this, &CollectableManager::onPhaseChanged);
    GameManager::OnLevelLoaded.Add(this, &CollectableManager::hideCoupons);
    GameManager::OnLevelStarted.Add(this, &CollectableManager::hideCoupons);
    // Brings the counters into the hall's state at once, without waiting for a phase event. The
    // counter table must already be filled.
    onPhaseChanged(eGamePhase::GlobalMap);
}

void CollectableManager::DisableHook()
{
    // Mirrors EnableHook; an event added there needs its removal here, or it would still call this
    // object while disabled.
    GamePhaseController::OnPhaseChanged.Remove(this, &CollectableManager::onPhaseChanged);
    GameManager::OnLevelLoaded.Remove(this, &CollectableManager::hideCoupons);
    GameManager::OnLevelStarted.Remove(this, &CollectableManager::hideCoupons);
}

void CollectableManager::onPhaseChanged(eGamePhase i_Phase)
{
    // Remembered for hideCoupons, which runs on level events that carry no phase.
    m_IsInHall = i_Phase == eGamePhase::GlobalMap;
    // Coupons and cash are visible in the hall and Coin1 outside it, so the two groups swap at
    // each change between them.
    showCounter(eCollectableType::Coupon, m_IsInHall);
    showCounter(eCollectableType::Cash, m_IsInHall);
    showCounter(eCollectableType::Coin1, !m_IsInHall);
}

// A level is loaded in the hall only by a reset, after which no phase change would bring the coupons back.
void CollectableManager::hideCoupons()
{
    if (!m_IsInHall)
        showCounter(eCollectableType::Coupon, false);
}

void CollectableManager::showCounter(eCollectableType i_Type, bool i_IsShown) const
{
    // Switches the counter's whole object, so anything placed below it disappears and returns with
    // it.
    DefaultCollectableTarget(i_Type)->Owner()->SetActive(i_IsShown);
}

}  // namespace MirvaneSDKSlim
