#pragma once

#include "engine/render/FlatRenderer.h"

namespace engine {

/// Draws a sprite in its object's xy plane.
class SpriteRenderer final : public FlatRenderer {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr i_Sprite) { m_Sprite = std::move(i_Sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color i_Color) { m_Color = i_Color; }
    /// In local units. Until set, the sprite's own at `Sprite::c_PIXELS_PER_UNIT`. A sprite with a border is
    /// nine-sliced.
    Vec2 Size() const;
    void SetSize(Vec2 i_Size) { m_Size = i_Size; }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    void Fill(FlatBatch& i_Batch, const View& i_View) override;

    Vec2 m_Pivot{0.5f, 0.5f};  ///< The point of the sprite that lies at the object: (0.5, 0) makes it grow upwards.

private:
    SpritePtr m_Sprite;
    Color m_Color;
    std::optional<Vec2> m_Size;
};

}  // namespace engine
