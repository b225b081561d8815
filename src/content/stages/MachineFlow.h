#pragma once

#include "content/kit/Layout.h"

namespace content {

struct GameScene;

/// What all machines share: their upgrades, the income of a stay, and the exit button.
void BuildMachineFlow(const GameScene& i_Scene);

/// The bubble that invites the player into a machine. It stands on its parent and faces -z.
void AddPlayMeBubble(Node i_Parent);

}  // namespace content
