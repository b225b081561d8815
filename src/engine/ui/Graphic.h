#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine {

class FlatBatch;
class Material;
struct FlatVertex;

/// Something that a canvas draws in its object's rectangle. One to an object.
class Graphic : public Widget {
public:
    /// The material's float that turns a graphic grey, from 0 to 1.
    static constexpr std::string_view k_Desaturate = "_Desaturate";

    /// What a graphic is drawn with.
    struct Brush {
        FlatBatch& Batch;         ///< Set to the object's own space.
        const FlatVertex& Style;  ///< With the colour, the material and the groups' alpha applied.
        float PixelSize;          ///< In the object's own units.
    };

    Color GetColor() const { return m_Color; }
    void SetColor(Color i_Color) { m_Color = i_Color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float i_Alpha) { m_Color.a = i_Alpha; }

    /// Gives blending, glow, a further tint and `k_Desaturate`. None is as `Material::Flat()`.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> i_Material) { m_Material = std::move(i_Material); }

    /// Off at first. On, it stops presses, even when clear, and hands them to the nearest control at or above it.
    bool AcceptsPointers() const { return m_AcceptsPointers; }
    void SetAcceptsPointers(bool i_Accepts) { m_AcceptsPointers = i_Accepts; }

    /// A second tint, by which a button shows its state. It blends over real seconds.
    Color StateTint() const;
    void FadeStateTint(Color i_Tint, float i_Seconds);

    virtual void Paint(const Brush& i_Brush) const = 0;

private:
    Color m_Color;
    std::shared_ptr<Material> m_Material;
    bool m_AcceptsPointers = false;

    Color m_StateFrom;
    Color m_StateTo;
    double m_StateFadeEnd = 0;
    float m_StateFadeSeconds = 0;
};

}  // namespace engine
