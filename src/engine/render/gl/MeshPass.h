#pragma once

#include "engine/render/gl/ShadowMap.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// Draws the meshes that a camera sees, lit and shadowed.
class MeshPass {
public:
    explicit MeshPass(Device& i_Device);

    /// Finds what is in view and updates its shadows, which may change the target. False if there is nothing.
    bool Prepare(const Camera& i_Camera, const View& i_View);
    /// Draws what was found: the opaque, then the blended from far to near.
    void Draw(const View& i_View);
    /// Once the meshes are queued, redraws the shadows of casters that moved, for the next frame. May change the
    /// target.
    void DrawLateShadows() { m_Shadows.DrawLate(); }

private:
    void add(const MeshRenderer& i_Renderer, const View& i_View);
    void setLight(const Program& i_Program, const View& i_View) const;
    void use(const Material& i_Material, bool i_IsSmall);

    Device& m_Device;
    MeshStream m_Stream;
    ShadowMap m_Shadows;
    std::array<Program, 4> m_Programs;  ///< Plain and textured, then the same for small meshes.
    std::vector<MeshItem> m_Items;
};

}  // namespace engine::gl
