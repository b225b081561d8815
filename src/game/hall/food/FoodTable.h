/*
 * Pairs places, which store their own occupied flag, with the table that groups them. Nothing here
 * changes that flag by itself: whoever seats a customer sets it and must clear it again.
 */
#pragma once

#include "engine/scene/Component.h"

class UnlockItem;

/// A seat or a standing spot: a customer eats at its object, facing its way.
class FoodPlace final : public engine::Component {
public:
    bool m_IsSitting = false;

    bool IsSitting() const { return m_IsSitting; }
    bool IsOccupied() const { return m_IsOccupied; }
    void SetOccupied(bool i_IsOccupied) { m_IsOccupied = i_IsOccupied; }

private:
    bool m_IsOccupied = false;
};

class FoodTable final : public engine::Component {
public:
    // Refers to the table's own list, so it must not outlive the table.
    const std::vector<engine::Ref<FoodPlace>>& Places() const { return m_Places; }
    ::UnlockItem* UnlockItem() const { return m_UnlockItem; }
    bool IsUnlocked() const;
    bool IsFreePlace() const;

private:
    void ValidateHook() override;

    std::vector<engine::Ref<FoodPlace>> m_Places;
    engine::Ref<::UnlockItem> m_UnlockItem;
};
