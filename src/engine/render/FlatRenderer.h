#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class eDrawSpace {
    World,    ///< Drawn by every camera that sees its layer, and hidden by meshes in front of it.
    Camera,   ///< Stands in the world too, but is drawn by one camera alone and hidden by nothing.
    Overlay,  ///< Drawn after all cameras, in pixels from the screen's lower left.
};

/// Base of all that is unlit and blended: sprites, lines, trails, particles, canvases. A camera draws these after its
/// meshes: by sorting order, then from far to near, then from the oldest to the newest.
class FlatRenderer : public Component {
public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }
    /// Gives the blending, the glow and, for lines and particles, the image. None is as `Material::Flat()`.
    const MaterialPtr& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(MaterialPtr i_Material) { m_Material = std::move(i_Material); }

    eDrawSpace Space() const { return m_Space; }
    /// `i_Camera` is for `eDrawSpace::Camera`.
    void SetSpace(eDrawSpace i_Space, Camera* i_Camera = nullptr);
    /// A null camera stands for the overlay.
    bool IsDrawnBy(const Camera* i_Camera) const;

    /// Adds its triangles. Runs only in frames that are drawn, so it must change nothing that the game can see.
    virtual void Fill(FlatBatch& i_Batch, const View& i_View) = 0;

protected:
    /// Overrides must call these.
    void EnableHook() override;
    void DisableHook() override;

    /// The material's image, or else the given one.
    const Sprite& ImageOr(SpritePtr (*i_Default)()) const;
    Color MaterialTint() const { return m_Material ? m_Material->m_Tint : c_WHITE; }

private:
    int m_SortingOrder = 0;
    MaterialPtr m_Material;
    eDrawSpace m_Space = eDrawSpace::World;
    Ref<Camera> m_Camera;
};

/// The flat renderers on and under its object are sorted as one, at its order; their own orders count only among them.
class SortingGroup final : public Component {
public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }

private:
    int m_SortingOrder = 0;
};

}  // namespace engine
