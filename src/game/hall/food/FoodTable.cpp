/*
 * Gathers the table's places and reads its lock and seats from them and the unlock item.
 */
#include "game/hall/food/FoodTable.h"

#include "engine/scene/SceneObject.h"
#include "game/hall/unlocks/UnlockItem.h"

void FoodTable::ValidateHook()
{
    m_Places = Owner()->GetAllInChildren<FoodPlace>();
    m_UnlockItem = Get<::UnlockItem>();
}

bool FoodTable::IsUnlocked() const
{
    return m_UnlockItem->IsUnlocked();
}

bool FoodTable::IsFreePlace() const
{
    // With no places all_of is true, so nothing is free.
    return !std::ranges::all_of(m_Places, &FoodPlace::IsOccupied);
}
