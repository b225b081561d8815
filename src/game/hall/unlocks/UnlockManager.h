#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/storage/Stored.h"

class UnlockItem;

/// Sells the hall's items in one fixed order: the first ones are unlocked, one is on sale, the rest are locked.
class UnlockManager final : public sdk::Singleton<UnlockManager> {
public:
    static constexpr int c_NEVER_SET = -1;

    static inline const sdk::Stored<int> UnlockedAmount{"UnlockedAmount"};
    /// What is still to pay for the item on sale.
    static inline const sdk::Stored<int> PurchaseItemPrice{"PurchaseItemPrice", c_NEVER_SET};

    std::vector<engine::Ref<UnlockItem>> m_UnlockItems;

    /// Null once all are unlocked.
    UnlockItem* ItemOnSale() const;

private:
    void EnableHook() override;
    void DisableHook() override;

    void restore();
    void onItemUnlocked();
    void askPrice(UnlockItem* i_Item, int i_Price);
};
