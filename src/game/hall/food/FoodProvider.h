#pragma once

#include "game/hall/food/FoodItem.h"
#include "game/hall/pads/ActivatePanel.h"

namespace engine {
class Animator;
}

class FoodPlace;
class QueueHandler;
class UnlockItem;

/// A stand's pad only names the stand.
class FoodProviderPanel final : public ActivatePanel {
private:
    const PadData& padData() const override;
};

/// A stand. It cooks for the head of its line, throws it the food, and sends it to a seat or, when none is free, to one
/// of its own standing spots.
class FoodProvider final : public engine::Component {
public:
    eFoodType m_FoodType = eFoodType::Corn;

    ::QueueHandler* QueueHandler() const { return m_QueueHandler; }
    ::UnlockItem* UnlockItem() const { return m_UnlockItem; }
    bool IsUnlocked() const;

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;

    void onCustomerApproached(Customer* i_Customer);
    void completeFoodMachine();
    void onFoodArrived(Customer* i_Customer, FoodItem* i_Food);

    engine::Ref<::QueueHandler> m_QueueHandler;
    engine::Ref<::UnlockItem> m_UnlockItem;
    engine::Ref<engine::SceneObject> m_SpawnPoint;
    engine::Ref<engine::Animator> m_Animator;
    std::vector<engine::Ref<FoodPlace>> m_DefaultFoodPlaces;  ///< Several customers may share one.
};
