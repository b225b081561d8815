#pragma once

namespace engine {
class SceneObject;
}

class Squad;

namespace content {

/// What a squad's lines swing in: two walls, and between them an arc for each level, which lights up once its line is
/// bought and flashes at each turn. The squad must know its stage.
void AddFan(Squad* i_Squad);
/// A thin bar with a bead on it.
void BuildArcLine(engine::SceneObject* i_Root);

}  // namespace content
