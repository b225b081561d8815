#include "game/hall/food/FoodItem.h"

#include "engine/scene/SceneObject.h"
#include "game/hall/ArcFlight.h"
#include "game/hall/customers/Customer.h"

using namespace engine;

void FoodItem::Initialize(eFoodType i_FoodType)
{
    m_FoodType = i_FoodType;
    ForEachEnumerator<eFoodType>([&](std::string_view i_Name, eFoodType i_Kind) {
        Owner()->FindChild(i_Name)->SetActive(i_Kind == i_FoodType);
    });
}

void FoodItem::FlyToArm(Customer* i_Customer, Action<> i_OnComplete)
{
    m_JumpTween.Kill();
    m_JumpTween = ArcFlight::ToCustomer().Start(Owner(), i_Customer->Owner()).OnComplete(std::move(i_OnComplete));
}

bool FoodItem::IsInPool() const
{
    return !Owner()->IsActiveSelf();
}

void FoodItem::EnableHook()
{
    Owner()->SetLocalScale(c_ONE);
}

// Not the disable hook: the pool takes food back when the hall is hidden, so when the item is disabled already.
void FoodItem::ParentChangedHook()
{
    if (!IsInPool())
        return;
    m_JumpTween.Complete();
    tween::KillTarget(Owner());
}
