#pragma once

#include "engine/base/Describe.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Customer;

BOOST_DEFINE_ENUM_CLASS(eFoodType, Corn, Soda, Hotdog, Coffee)

/// Pooled food, with a child named after each kind. It lives from the stand's throw to the end of the meal.
class FoodItem final : public engine::Component {
public:
    void Initialize(eFoodType i_FoodType);
    /// The callback runs also if the pool takes the item back on the way: ask `IsInPool` there.
    void FlyToArm(Customer* i_Customer, engine::Action<> i_OnComplete);
    bool IsInPool() const;
    eFoodType FoodType() const { return m_FoodType; }

private:
    void EnableHook() override;
    void ParentChangedHook() override;

    eFoodType m_FoodType = eFoodType::Corn;
    engine::Tween m_JumpTween;
};
