#pragma once

namespace content {

struct GameScene;

/// Cash, coupons, tokens and food.
void DefinePickupPools(const GameScene& i_Scene);

}  // namespace content
