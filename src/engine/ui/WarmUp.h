#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Text;

/// Does ahead, a slice at a time, what the first drawing of a scene that is still held would do in one frame:
/// rasterise the sprites that its active objects show, build their meshes, rasterise the meshes' pictures and make the
/// letters of their texts.
class WarmUp {
public:
    explicit WarmUp(SceneObject& i_Root);

    /// Works until the time is up. True once nothing is left, and at once while nothing draws.
    bool Run(std::chrono::steady_clock::time_point i_Until);

private:
    void gather(SceneObject& i_Object);
    void gather(const Text& i_Text);
    void add(const SpritePtr& i_Sprite);
    bool step();

    std::vector<SpritePtr> m_Sprites;
    std::vector<MeshPtr> m_Meshes;
    std::u32string m_Letters;  ///< Those last in it come first.
};

}  // namespace engine
