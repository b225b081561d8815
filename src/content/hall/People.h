#pragma once

#include "content/hall/HallLayout.h"

class Player;

namespace content {

struct GameScene;

Player* AddPlayer(engine::SceneObject* i_Parent, const HallLayout& i_Layout);
/// The customers, and the faces that show their mood.
void DefineCustomerPools(const GameScene& i_Scene, const HallLayout& i_Layout);

}  // namespace content
