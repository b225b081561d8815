#include "content/hall/Pickups.h"

#include "content/GameScene.h"
#include "content/hall/Building.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/Token.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/currency/FloorPickups.h"

using namespace engine;

namespace content {
namespace {

/// Broader than its model, so that it seldom comes to rest on an edge.
constexpr Vec3 c_PICKUP_SIZE{0.56f, 0.13f, 0.5f};
constexpr PhysicsMaterial c_PAPER{.Friction = 0.9f, .Bounciness = 0.25f};

/// Pickups pass through each other, so alike ones come to rest in one plane, and where they cross, their tops would
/// fight over the same depth. Each one built rests a step higher than the one before, in a few steps that are apart
/// from the differences between the models' own tops.
constexpr int c_REST_LEVELS = 6;
constexpr float c_REST_STEP = 0.0007f;

using PickupBuilder = void (*)(SceneObject* i_Root, float i_Lift);

Builder inTurnHigher(PickupBuilder i_Build)
{
    return [i_Build, level = 0](SceneObject* i_Root) mutable {
        i_Build(i_Root, c_REST_STEP * static_cast<float>(level));
        level = (level + 1) % c_REST_LEVELS;
    };
}

template <class Item>
void buildPickup(SceneObject* i_Root, float i_Lift, std::string_view i_Models, const DenominationData& i_Denominations)
{
    i_Root->SetLayer(layer::c_PICKUP);
    i_Root->Add<MeshRenderer>();
    i_Root->Add<BoxCollider>(c_PICKUP_SIZE, -c_UP * i_Lift)->m_Material = c_PAPER;
    i_Root->Add<Rigidbody>()->m_AngularDrag = 1;
    auto* item = i_Root->Add<Item>();
    for (size_t i = 0; i < i_Denominations.Value.size(); ++i)
        item->m_Meshes.push_back(Mesh::Load(Format("{0}{1}", i_Models, i)));
}

void buildCash(SceneObject* i_Root, float i_Lift)
{
    buildPickup<CashItem>(i_Root, i_Lift, "items/cash", hall::Tuning().Currency.Cash);
}

void buildCoupon(SceneObject* i_Root, float i_Lift)
{
    buildPickup<CouponItem>(i_Root, i_Lift, "items/coupon", hall::Tuning().Currency.Coupon);
}

void buildToken(SceneObject* i_Root)
{
    AddModel(i_Root, "items/token");
    i_Root->Add<Token>();
}

void buildFood(SceneObject* i_Root)
{
    ForEachEnumerator<eFoodType>([&](std::string_view i_Name, eFoodType i_Food) {
        AddModel(i_Root, "items/" + FoodAssetName(i_Food))->SetName(std::string(i_Name));
    });
    i_Root->Add<FoodItem>();
}

}  // namespace

void DefinePickupPools(const GameScene& i_Scene)
{
    i_Scene.DefinePool(ePoolType::CashItem, Template("Cash", inTurnHigher(buildCash)), 48);
    i_Scene.DefinePool(ePoolType::CouponItem, Template("Coupon", inTurnHigher(buildCoupon)), 48);
    i_Scene.DefinePool(ePoolType::Token, Template("Token", buildToken), 4);
    i_Scene.DefinePool(ePoolType::FoodItem, Template("Food", buildFood), 6);
    i_Scene.Managers->AddChild("FloorPickups")->Add<FloorPickups>();
}

}  // namespace content
