#pragma once

#include "engine/scene/SceneObject.h"

class CurrencyItem;

// What can be seen in the hall. The counts are 0 before the game's scene is there.
namespace driver {

/// Those hidden with the hall count too.
int CustomerCount();
int StuckCustomerCount();
std::vector<CurrencyItem*> PickupsOnFloor();

/// Inactive inside a machine.
engine::SceneObject& PlayerObject();
/// Metres over the floor.
float DistanceToPlayer(const engine::Vec3& i_Place);

}  // namespace driver
