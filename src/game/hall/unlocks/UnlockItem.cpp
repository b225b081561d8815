/*
 * Runs the purchase of a hall item. Once its pad is activated, a coroutine takes cash from the
 * storage chunk by chunk, lowers the stored price and throws the cash at the item. The number on
 * the pad falls only as chunks land, so it equals the stored price plus the cash in flight. A
 * landing that finds nothing left to pay unlocks the item and raises OnUnlocked, on which the
 * unlock manager puts the next item on sale.
 */
#include "game/hall/unlocks/UnlockItem.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/core/storage/StorageManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/player/Player.h"
#include "game/hall/unlocks/UnlockManager.h"
#include "game/hall/view/Glance.h"

using namespace engine;

namespace {

constexpr Vec3 c_ABOVE_PLAYER{0, 2, 0};

}  // namespace

const PadData& UnlockPanel::padData() const
{
    return hall::Tuning().Unlock;
}

void UnlockPanel::SetPrice(int i_Price)
{
    m_PriceValue = i_Price;
    updatePrice();
}

void UnlockPanel::updatePrice()
{
    m_Price->SetText(std::to_string(m_PriceValue));
}

void UnlockItem::ValidateHook()
{
    m_UnlockedRoot = Owner()->FindDescendant("Unlocked Root");
    m_ForPurchaseRoot = Owner()->FindDescendant("For Purchase Root");
    m_LockedRoot = Owner()->FindDescendant("Locked Root");
    m_UnlockPanel = GetInChildren<UnlockPanel>();
    m_CenterPoint = Owner()->FindDescendant("Center Point");
    m_Camera = GetInChildren<VirtualCamera>();
}

void UnlockItem::EnableHook()
{
    m_UnlockPanel->OnActivateStart.Add(this, &UnlockItem::onActivateStart);
    m_UnlockPanel->OnActivateComplete.Add(this, &UnlockItem::startSpawningCash);
    m_UnlockPanel->OnDeactivate.Add(this, &UnlockItem::stopSpawningCash);
    // Chunks in the air are already off the stored price, but each will still lower the label on
    // landing. With 30 left to pay and 5 in flight it shows 35, then 30.
    m_UnlockPanel->SetPrice(UnlockManager::PurchaseItemPrice() + m_CashInFlight);
    m_Camera->SetEnabled(false);
}

void UnlockItem::DisableHook()
{
    m_UnlockPanel->OnActivateStart.Remove(this, &UnlockItem::onActivateStart);
    m_UnlockPanel->OnActivateComplete.Remove(this, &UnlockItem::startSpawningCash);
    m_UnlockPanel->OnDeactivate.Remove(this, &UnlockItem::stopSpawningCash);
}

void UnlockItem::SetPrice(int i_Price)
{
    m_Price = i_Price;
    m_UnlockPanel->SetPrice(i_Price);
}

void UnlockItem::SetState(eUnlockState i_State, bool i_IsTutorialCamera)
{
    using enum eUnlockState;
    // Only a purchase is animated. Items restored as unlocked don't come from ForPurchase and
    // appear at full size. Both checks need the old state, so they run before m_State changes.
    if (i_State == Unlocked && m_State == ForPurchase)
        hall::Lasting(tween::Scale(m_UnlockedRoot, 1.f, hall::Tuning().Unlock.ScaleOnUnlockDuration))
            .From(0.f)
            .Ease(eEase::OutBack);
    if (i_IsTutorialCamera && m_IsTutorial && i_State == ForPurchase && m_State == Locked)
        hall::Glance(m_Camera);

    m_State = i_State;
    m_UnlockedRoot->SetActive(i_State == Unlocked);
    m_ForPurchaseRoot->SetActive(i_State == ForPurchase);
    m_LockedRoot->SetActive(i_State == Locked);
}

void UnlockItem::startSpawningCash()
{
    if (m_State != eUnlockState::ForPurchase)
        return;
    m_UnlockPanel->SetPrice(UnlockManager::PurchaseItemPrice() + m_CashInFlight);
    // An earlier payment is stopped first, so that two routines never pay at once.
    stopSpawningCash();
    m_SpawnCashCoroutine = StartRoutine(pay());
}

// The loop has no end of its own: it runs until stopSpawningCash, on leaving the pad or on
// unlocking. When the cash or the price is at zero, it throws nothing, waits and looks again.
Routine UnlockItem::pay()
{
    const UnlockData& data = hall::Tuning().Unlock;
    auto* storage = sdk::StorageManager::Instance();
    for (int chunks = 0;;) {
        const int price = UnlockManager::PurchaseItemPrice();
        // With a period of 5, chunks 0 to 4 are worth 1 and chunks 5 to 9 are worth 2. A period of
        // zero or less keeps them at 1 and avoids dividing by zero.
        const int grown = data.IncreaseValuePeriod > 0 ? chunks / data.IncreaseValuePeriod + 1 : 1;
        // The smallest of the three wins, so the item is never overpaid and the cash never
        // overdrawn.
        const int chunk = std::min({grown, price, storage->GetCollectable(sdk::eCollectableType::Cash)});
        if (chunk > 0) {
            spawnCash(chunk);
            ++chunks;
            storage->SubtractCollectable(sdk::eCollectableType::Cash, chunk);
            UnlockManager::PurchaseItemPrice.Set(price - chunk);
        }
        // The pause moves from x to y as chunks are thrown: with a MaxSpawnAmount of 20, it is
        // halfway after 10.
        const float speed = static_cast<float>(chunks) / static_cast<float>(data.MaxSpawnAmount);
        co_await Seconds(Lerp(data.SpawnCashPeriod.x, data.SpawnCashPeriod.y, speed));
    }
}

void UnlockItem::spawnCash(int i_Value)
{
    const Vec3 start = CustomerManager::Instance()->Player()->Owner()->Position() + c_ABOVE_PLAYER;
    auto* cash = hall::TakeFromPool(ePoolType::CashItem, start)->Get<CashItem>();
    cash->SetValue(hall::Tuning().Currency.Cash.GetValueId(i_Value, false));
    m_CashInFlight += i_Value;
    const auto onLanded = [this, i_Value] {
        m_CashInFlight -= i_Value;
        m_UnlockPanel->DecreasePrice(i_Value);
        UnlockIfPaid();
    };
    cash->UnlockJump(m_CenterPoint, {this, onLanded});
}

void UnlockItem::UnlockIfPaid()
{
    // The price can reach zero with several chunks still in the air. The first to land unlocks the
    // item, and the state check makes the others do nothing more.
    if (m_State == eUnlockState::ForPurchase && UnlockManager::PurchaseItemPrice() <= 0)
        unlockItem();
}

void UnlockItem::unlockItem()
{
    SetState(eUnlockState::Unlocked, true);
    // This must come before OnUnlocked. The manager then stores the next item's price, which a
    // routine still running here would go on paying.
    stopSpawningCash();
    OnUnlocked();
    hall::PlayHaptic(platform::eHaptic::HeavyImpact);
}
