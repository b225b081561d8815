/*
 * Collects the stands and tables below its object at validation and filters them by unlock state
 * at each call, so a new unlock counts without a refresh here. Questions about seats narrow to
 * unlocked tables first, then look at their places.
 */
#include "game/hall/food/FoodManager.h"

#include "game/hall/RandomAmong.h"
#include "game/hall/food/FoodProvider.h"
#include "game/hall/food/FoodTable.h"

void FoodManager::ValidateHook()
{
    m_FoodProviders = Owner()->GetAllInChildren<FoodProvider>();
    m_FoodTables = Owner()->GetAllInChildren<FoodTable>();
}

bool FoodManager::IsUnlockedFoodProviders() const
{
    return std::ranges::any_of(m_FoodProviders, &FoodProvider::IsUnlocked);
}

FoodProvider* FoodManager::RandomFoodProvider() const
{
    return hall::RandomAmong(m_FoodProviders, &FoodProvider::IsUnlocked);
}

std::vector<FoodTable*> FoodManager::UnlockedTables() const
{
    std::vector<FoodTable*> tables;
    std::ranges::copy_if(m_FoodTables, std::back_inserter(tables), &FoodTable::IsUnlocked);
    return tables;
}

bool FoodManager::IsFreePlace() const
{
    return std::ranges::any_of(UnlockedTables(), &FoodTable::IsFreePlace);
}

FoodPlace* FoodManager::RandomFoodPlace() const
{
    // Places are pooled over the tables before the draw, so a full table cannot be picked while
    // another still has a seat.
    std::vector<engine::Ref<FoodPlace>> places;
    for (const FoodTable* table : UnlockedTables())
        places.insert(places.end(), table->Places().begin(), table->Places().end());
    return hall::RandomAmong(places, std::not_fn(&FoodPlace::IsOccupied));
}
