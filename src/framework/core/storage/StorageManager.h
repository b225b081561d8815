/*
 * Gives the game typed access to its own values in the preference store. Single values are Stored
 * members with a fixed key, while the shop's values have a key for each level, found through the
 * private functions at the end. The "Curent" forms ask CurrentLevel on each call and hand over to
 * the same entries, so both ways of access see the same value.
 */
#pragma once

#include "framework/core/storage/StorageManagerBase.h"

namespace MirvaneSDKSlim {

/// Adds the game's own keys.
class StorageManager final : public StorageManagerBase {
public:
    /// Raised with the new amount of Coin1, after OnCollectableAmountChanged.
    static inline engine::StaticEvent<int> OnCoinsAmountChanged;

    // A plain member that starts at 0 with each new manager, unlike ExtendedVariablePersistent,
    // which has a stored key.
    int ExtendedVariableNonPersistent = 0;

    // The text in braces is the storage key. Changing it would leave players' existing values
    // behind under the old key, whereas the member itself can be renamed freely.
    const Stored<int> ExtendedVariablePersistent{"ExtendedVariablePersistent"};
    const Stored<bool> IsUpgradeMachinesTutorialShown{"IsUpgradeMachinesTutorialShown"};
    const Stored<bool> IsSpeedBoostShownNew{"IsSpeedBoostShownNew"};
    const Stored<bool> IsIncomeBoostShown{"IsIncomeBoostShown"};
    const Stored<bool> IsCouponsTutorialShown{"IsCouponsTutorialShown"};
    const Stored<bool> IsInterstitialShown{"IsInterstitialShown"};
    const Stored<bool> IsX2CashIAP{"IsX2CashIAP"};
    const Stored<bool> IsX2CustomersIAP{"IsX2CustomersIAP"};
    const Stored<bool> IsInfiniteTicketsPurchased{"IsInfiniteTicketsPurchased"};
    const Stored<bool> IsSkinPurchased_Warrio{"IsSkinPurchased_Warrio"};
    const Stored<bool> IsSkinPurchased_MrFries{"IsSkinPurchased_MrFries"};
    const Stored<bool> IsSkinPurchased_Dino{"IsSkinPurchased_Dino"};
    const Stored<bool> IsSkinPurchased_Boss{"IsSkinPurchased_Boss"};
    // Reads as 3 until another value has been stored.
    const Stored<int> ActivePlayerSkin{"ActivePlayerSkin", 3};

    // Raises OnCoinsAmountChanged for Coin1 without comparing amounts, so setting the same number
    // again notifies too.
    void SetCollectable(eCollectableType i_CollectableType, int i_Amount) override;

    // What was bought in each level's shop. The "Curent" forms mean the current level.
    int GetIncomeLevel(int i_Level) const { return incomeLevel(i_Level)(); }
    void SetIncomeLevel(int i_Level, int i_Value) { incomeLevel(i_Level).Set(i_Value); }
    int GetCurentIncomeLevel() const { return GetIncomeLevel(CurrentLevel()); }
    // At level 4, a value of 2 is written under "IncomeLevel_4". Once CurrentLevel gives 5, the
    // getter reads "IncomeLevel_5" instead, which is 0 if it was never set.
    void SetCurentIncomeLevel(int i_Value) { SetIncomeLevel(CurrentLevel(), i_Value); }
    void IncrementCurentIncomeLevel() { incomeLevel(CurrentLevel()).Increment(); }

    // A level without a stored value reads 1 here, against 0 for income and conversion.
    int GetProgressionLevel(int i_Level) const { return progressionLevel(i_Level)(); }
    void SetProgressionLevel(int i_Level, int i_Value) { progressionLevel(i_Level).Set(i_Value); }
    int GetCurentProgressionLevel() const { return GetProgressionLevel(CurrentLevel()); }
    void SetCurentProgressionLevel(int i_Value) { SetProgressionLevel(CurrentLevel(), i_Value); }
    void IncrementCurentProgressionLevel() { progressionLevel(CurrentLevel()).Increment(); }

    int GetConvertLevel(int i_Level) const { return convertLevel(i_Level)(); }
    void SetConvertLevel(int i_Level, int i_Value) { convertLevel(i_Level).Set(i_Value); }
    int GetCurentConvertLevel() const { return GetConvertLevel(CurrentLevel()); }
    void SetCurentConvertLevel(int i_Value) { SetConvertLevel(CurrentLevel(), i_Value); }
    void IncrementCurentConvertLevel() { convertLevel(CurrentLevel()).Increment(); }

private:
    // The level is not checked against a range; it simply becomes the end of the key.
    static const Stored<int>& incomeLevel(int i_Level);
    static const Stored<int>& progressionLevel(int i_Level);
    static const Stored<int>& convertLevel(int i_Level);
};

}  // namespace MirvaneSDKSlim
