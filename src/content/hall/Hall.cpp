/*
 * Loads the layout once and builds the hall from it in a fixed order. The customer manager is
 * created first and is given the counter, the machines and the player as each comes into being.
 * The player must exist before the camera and the tutorial, which both take it. The phase and
 * unlock managers hang from the scene's managers, outside the hall, while the machines, the food
 * court and the people's manager are part of it.
 */
#include "content/hall/Hall.h"

#include "content/GameScene.h"
#include "content/hall/Building.h"
#include "content/hall/HallHud.h"
#include "content/hall/HallViews.h"
#include "content/hall/People.h"
#include "content/hall/Pickups.h"
#include "content/hall/Stations.h"
#include "content/hall/Tutorial.h"
#include "game/hall/counter/TokenCounter.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/food/FoodManager.h"
#include "game/hall/machines/ArcadeMachineManager.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/hall/phases/PhaseControllers.h"
#include "game/hall/player/Player.h"
#include "game/hall/unlocks/UnlockItem.h"
#include "game/hall/unlocks/UnlockManager.h"

using namespace engine;

namespace content {
namespace {

void addPhases(const GameScene& i_Scene)
{
    SceneObject* object = i_Scene.Managers->AddChild("GamePhaseController");
    auto* phases = object->Add<GamePhaseController>();
    phases->m_GlobalMapPhaseRoot = i_Scene.Hall->AddChild("Phase Root");
    phases->m_ArcadeGameRoot = i_Scene.Stages;
    object->Add<GlobalMapPhaseController>()->m_Root = i_Scene.Hall;
    object->Add<ArcadeMachinePhaseController>()->m_Root = i_Scene.Stages;
    // A second controller of the same kind, so that the boosts' canvas, which lies outside the
    // stages, follows the same phase as they do.
    object->Add<ArcadeMachinePhaseController>()->m_Root = AddBoosts(i_Scene.Root);
}

// Among the managers, which wake before the hall's gates and stay awake while it is hidden.
ArcadeMachineManager* addUnlocks(const GameScene& i_Scene, const HallLayout& i_Layout)
{
    auto* unlocks = i_Scene.Managers->AddChild("UnlockManager")->Add<UnlockManager>();
    auto* machines = i_Scene.Hall->AddChild("Machines")->Add<ArcadeMachineManager>();
    auto* food = i_Scene.Hall->AddChild("Food Court")->Add<FoodManager>();
    for (const UnlockPlan& plan : i_Layout.Unlocks) {
        // Stands and tables both go to the food court.
        SceneObject* parent = plan.Kind == eUnlockKind::Machine ? machines->Owner() : food->Owner();
        // Items keep the order of the layout, which HallLayout::Check holds to one item for each
        // unlock price, a machine first. Reordering the layout changes which price belongs to
        // which item.
        unlocks->m_UnlockItems.emplace_back(AddUnlock(parent, plan, i_Layout));
    }
    return machines;
}

CustomerManager* addCustomerManager(SceneObject* i_Hall, const HallLayout& i_Layout)
{
    SceneObject* object = i_Hall->AddChild("CustomerManager");
    auto* customers = object->Add<CustomerManager>();
    for (const Vec2& place : i_Layout.SpawnPoints)
        customers->m_SpawnPoints.emplace_back(object->AddChild("Entrance", OnFloor(place)));
    // Unlike the entrances, the exit and the customers' parent are not stored in a field here.
    // They can be told only by these names.
    object->AddChild("Exit Point", OnFloor(i_Layout.ExitPoint));
    object->AddChild("Customers");
    return customers;
}

}  // namespace

void BuildHall(const GameScene& i_Scene)
{
    // A faulty layout throws here, before anything has been added to the scene.
    const HallLayout layout = HallLayout::Load();
    // Before the phase root, so that it is awake to count the customers who come back with the hall.
    CustomerManager* customers = addCustomerManager(i_Scene.Hall, layout);
    addPhases(i_Scene);
    AddBuilding(i_Scene.Hall, layout);
    AddConverter(i_Scene.Hall, layout);
    customers->m_TokenCounter = AddCounter(i_Scene.Hall, layout);
    customers->m_ArcadeMachineManager = addUnlocks(i_Scene, layout);
    customers->m_Player = AddPlayer(i_Scene.Hall, layout);

    SceneObject* player = customers->m_Player->Owner();
    AddHallCamera(i_Scene, layout.Camera, player);
    AddTutorial(i_Scene, layout, player);
    AddHallHud(i_Scene);
    DefineCustomerPools(i_Scene, layout);
    DefinePickupPools(i_Scene);
}

}  // namespace content
