#include "framework/core/storage/StorageManager.h"

namespace MirvaneSDKSlim {

void StorageManager::SetCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    StorageManagerBase::SetCollectable(i_CollectableType, i_Amount);
    if (i_CollectableType == eCollectableType::Coin1)
        OnCoinsAmountChanged(i_Amount);
}

Stored<int> StorageManager::incomeLevel(int i_Level)
{
    return {"IncomeLevel_" + std::to_string(i_Level), 0};
}

Stored<int> StorageManager::progressionLevel(int i_Level)
{
    return {"ProgressionLevel_" + std::to_string(i_Level), 1};
}

Stored<int> StorageManager::convertLevel(int i_Level)
{
    return {"ConvertLevel_" + std::to_string(i_Level), 0};
}

}  // namespace MirvaneSDKSlim
