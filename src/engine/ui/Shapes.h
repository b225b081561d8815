#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture over the rectangle, following its changes, as a video's. Draws nothing without one.
class RawImage final : public Graphic {
public:
    const TexturePtr& GetTexture() const { return m_Texture; }
    void SetTexture(TexturePtr i_Texture) { m_Texture = std::move(i_Texture); }

    void Paint(const Brush& i_Brush) const override;

private:
    TexturePtr m_Texture;
};

/// A gradient over the rectangle: from bottom to top, or from left to right.
class GradientImage final : public Graphic {
public:
    explicit GradientImage(Gradient i_Gradient = {}) : m_Gradient(std::move(i_Gradient)) {}

    void Paint(const Brush& i_Brush) const override;

    Gradient m_Gradient;
    bool m_IsHorizontal = false;
};

/// Covers the whole screen with its colour, but for a round window that fills its rectangle: an iris.
class InverseRoundMask final : public Graphic {
public:
    explicit InverseRoundMask(Color i_Color = c_BLACK) { SetColor(i_Color); }

    void Paint(const Brush& i_Brush) const override;
};

}  // namespace engine
