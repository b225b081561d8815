#pragma once

#include "framework/core/Singleton.h"

class FoodPlace;
class FoodProvider;
class FoodTable;

/// Knows the stands and tables below its object. Only unlocked ones count; a draw among none gives null.
class FoodManager final : public sdk::Singleton<FoodManager> {
public:
    bool IsUnlockedFoodProviders() const;
    FoodProvider* RandomFoodProvider() const;
    std::vector<FoodTable*> UnlockedTables() const;
    bool IsFreeTable() const { return !UnlockedTables().empty(); }
    bool IsFreePlace() const;
    FoodPlace* RandomFoodPlace() const;

private:
    void ValidateHook() override;

    std::vector<engine::Ref<FoodProvider>> m_FoodProviders;
    std::vector<engine::Ref<FoodTable>> m_FoodTables;
};
