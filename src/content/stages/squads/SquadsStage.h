#pragma once

namespace content {

struct GameScene;

/// The first machine's stage: four rainbow fans that grow into a wheel.
void BuildSquadsStage(const GameScene& i_Scene);

}  // namespace content
