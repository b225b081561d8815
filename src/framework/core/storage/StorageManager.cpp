/*
 * Announces changes of Coin1 and supplies the stored entries that belong to a numbered level. Each
 * kind of entry has a function that fixes its prefix and default, and numbered builds the entry on
 * first use and finds it again later.
 */
#include "framework/core/storage/StorageManager.h"

#include <map>

namespace MirvaneSDKSlim {
namespace {

/// A numbered key is built once: the stages read theirs many times a frame.
const Stored<int>& numbered(std::map<int, Stored<int>>& io_Keys, std::string_view i_Prefix, int i_Number, int i_Default)
{
    auto found = io_Keys.find(i_Number);
    if (found == io_Keys.end())
        found =
            io_Keys.emplace(i_Number, Stored<int>{std::string(i_Prefix) + std::to_string(i_Number), i_Default}).first;
    // References into a std::map survive later insertions, so callers may hold this one while
    // other levels are added.
    return found->second;
}

}  // namespace

void StorageManager::SetCollectable(eCollectableType i_CollectableType, int i_Amount)
{
    StorageManagerBase::SetCollectable(i_CollectableType, i_Amount);
    if (i_CollectableType == eCollectableType::Coin1)
        OnCoinsAmountChanged(i_Amount);
}

const Stored<int>& StorageManager::incomeLevel(int i_Level)
{
    // Each kind needs its own map, as the lookup goes by number alone: in a shared one,
    // progressionLevel(3) could return the entry of IncomeLevel_3.
    static std::map<int, Stored<int>> s_Keys;
    return numbered(s_Keys, "IncomeLevel_", i_Level, 0);
}

const Stored<int>& StorageManager::progressionLevel(int i_Level)
{
    static std::map<int, Stored<int>> s_Keys;
    return numbered(s_Keys, "ProgressionLevel_", i_Level, 1);
}

const Stored<int>& StorageManager::convertLevel(int i_Level)
{
    static std::map<int, Stored<int>> s_Keys;
    return numbered(s_Keys, "ConvertLevel_", i_Level, 0);
}

}  // namespace MirvaneSDKSlim
