/*
 * Answers questions about the hall by looking through the direct children of the global map's root
 * for a given component. Nothing is cached, so each call sees the hall as it is now.
 */
#include "driver/HallQueries.h"

#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/phases/GamePhaseController.h"
#include "game/hall/player/Player.h"

using namespace engine;

namespace driver {
namespace {

constexpr float c_LONGEST_WALK = 60;

// Gives an empty list until the phase controller exists. Objects deeper in the tree are not found.
template <class T>
std::vector<T*> outInTheHall()
{
    std::vector<T*> found;
    if (!GamePhaseController::IsInstanceNull())
        for (const SceneObject* object : GamePhaseController::Instance()->GlobalMapPhaseRoot()->Children())
            if (T* component = object->Get<T>())
                found.push_back(component);
    return found;
}

}  // namespace

int CustomerCount()
{
    return static_cast<int>(outInTheHall<Customer>().size());
}

int StuckCustomerCount()
{
    const auto isStuck = [](const Customer* i_Customer) { return i_Customer->SecondsOnItsWay() > c_LONGEST_WALK; };
    return static_cast<int>(std::ranges::count_if(outInTheHall<Customer>(), isStuck));
}

std::vector<CurrencyItem*> PickupsOnFloor()
{
    auto pickups = outInTheHall<CurrencyItem>();
    // Keeps only the items that can be collected at this moment.
    std::erase_if(pickups, std::not_fn(&CurrencyItem::IsCollectEnabled));
    return pickups;
}

// Needs the customer manager and its player to exist, unlike the counts above.
SceneObject& PlayerObject()
{
    return *CustomerManager::Instance()->Player()->Owner();
}

float DistanceToPlayer(const Vec3& i_Place)
{
    // The factor drops the height: an offset of (3, 5, 4) is a distance of 5.
    return glm::length((i_Place - PlayerObject().Position()) * Vec3(1, 0, 1));
}

}  // namespace driver
