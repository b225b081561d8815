#pragma once

namespace content {

struct GameScene;

// Each adds a stage with its four segments, and defines the pool of its lines.
void BuildPendulumStage(const GameScene& i_Scene);
void BuildLogoStage(const GameScene& i_Scene);
void BuildRingStage(const GameScene& i_Scene);
void BuildDiameterStage(const GameScene& i_Scene);
void BuildOscillatorStage(const GameScene& i_Scene);

/// All five, and the pools of their links.
void BuildLineStages(const GameScene& i_Scene);

}  // namespace content
