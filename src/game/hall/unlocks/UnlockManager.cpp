/*
 * Keeps the sale going from two stored numbers: how many items are unlocked, and what is left to
 * pay for the next. Enabling derives each item's state from the count; after that, each unlock
 * raises the count and offers the next item at its full price.
 */
#include "game/hall/unlocks/UnlockManager.h"

#include "framework/core/sound/SoundManager.h"
#include "game/hall/HallServices.h"
#include "game/hall/unlocks/UnlockItem.h"

UnlockItem* UnlockManager::ItemOnSale() const
{
    // The count is also the index of the item on sale: with 3 unlocked, items 0 to 2 are open and
    // item 3 is sold.
    const auto index = static_cast<size_t>(UnlockedAmount());
    return index < m_UnlockItems.size() ? m_UnlockItems[index].Get() : nullptr;
}

void UnlockManager::EnableHook()
{
    restore();
    UnlockItem::OnUnlocked.Add(this, &UnlockManager::onItemUnlocked);
}

void UnlockManager::DisableHook()
{
    UnlockItem::OnUnlocked.Remove(this, &UnlockManager::onItemUnlocked);
}

void UnlockManager::restore()
{
    // A negative count would match no index and leave nothing on sale.
    if (UnlockedAmount() < 0)
        UnlockedAmount.Set(0);
    const int unlocked = UnlockedAmount();
    for (int i = 0; i < std::ssize(m_UnlockItems); ++i) {
        using enum eUnlockState;
        m_UnlockItems[i]->SetPrice(hall::Tuning().Unlock.UnlockPrice.at(i));
        m_UnlockItems[i]->SetState(i < unlocked ? Unlocked : i == unlocked ? ForPurchase : Locked, false);
    }
    if (UnlockItem* item = ItemOnSale()) {
        const int stored = PurchaseItemPrice();
        // A rest above the item's price is cut down to it: at a price of 50, a stored 80 asks 50
        // and a stored 20 asks 20.
        askPrice(item, stored == c_NEVER_SET ? item->Price() : std::min(stored, item->Price()));
    }
}

void UnlockManager::onItemUnlocked()
{
    UnlockedAmount.Increment();
    sdk::SoundManager::Instance()->PlayUnlockMachine();
    if (UnlockItem* item = ItemOnSale()) {
        item->SetState(eUnlockState::ForPurchase, true);
        askPrice(item, item->Price());
    }
}

void UnlockManager::askPrice(UnlockItem* i_Item, int i_Price)
{
    // Kept at zero or more, so that a stored rest can't be taken for c_NEVER_SET.
    PurchaseItemPrice.Set(std::max(i_Price, 0));
    i_Item->SetPrice(PurchaseItemPrice());
    // The game may have been closed with the last chunk in the air. Later, so that gates and tutorial are listening.
    if (i_Price <= 0)
        i_Item->CallLater("unlockIfPaid", 0, &UnlockItem::UnlockIfPaid);
}
