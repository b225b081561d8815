#pragma once

#include "engine/render/gl/Device.h"

#include <array>

namespace engine::gl {

/// Makes neon glow: whatever marked itself in the scene's alpha is blurred at a small size and added back.
class Bloom {
public:
    explicit Bloom(Device& i_Device);

    /// Changes the target.
    void Gather(const Target& i_Scene, Vec2Int i_Size);
    /// Fills the present target with the scene and what was gathered from it.
    void Compose(const Target& i_Scene, float i_Strength, float i_Vignette);

private:
    Device& m_Device;
    std::array<Program, 2> m_Gather;  ///< For a single-sampled scene, and for a multisampled one.
    Program m_Blur;
    std::array<Program, 2> m_Compose;
    Target m_Glow;
    Target m_HalfBlurred;
};

}  // namespace engine::gl
